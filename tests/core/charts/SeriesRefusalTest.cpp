// A series catalogue that cannot be read whole refuses its family: the
// message names the file, the table, the row and the field, and the previous
// family stays with its unit and catalogue.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/shell/LoaderFixture.h"
#include "core/support/TempCatalogue.h"
#include "shell/LoaderTexts.h"

namespace qo {
namespace {

using test::LoaderTest;

struct PartlyReadCase {
    int entry;
    int ductShape;
    const char* database;
    const char* table;
    const char* sql; // spoils the sample database
    int row;         // where the damage is, as the message names it
    int column;
    const char* other = "";
};

class PartlyReadSeries : public LoaderTest, public ::testing::WithParamInterface<PartlyReadCase> {};

TEST_P(PartlyReadSeries, RefusesTheFamilyAndKeepsThePreviousOne)
{
    const PartlyReadCase c = GetParam();
    test::TempCatalogue folder;
    for (const char* db : {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"}) folder.CopySample(db);
    folder.Build(c.database, c.sql);
    m.unit.AppPath = folder.path();
    m.view.settings.Combo1 = c.ductShape;
    ASSERT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Ok);
    const std::string roofName = m.series.CatName[1];
    const int rows = m.series.CatRows;
    ASSERT_TRUE(prompt.shown.empty());

    EXPECT_EQ(mnuU_Click(m, prompt, c.entry), LoadResult::Refused);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              SeriesCatalogueFailureText(0, std::string(c.database) + ".db", {c.table, c.row, c.column, c.other}));
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(m.unit.UnitType, 4);
    EXPECT_TRUE(m.view.main.mnuU[4].Checked);
    EXPECT_TRUE(MainHolds("DY"));
    EXPECT_EQ(m.series.CatName[1], roofName);
    EXPECT_EQ(m.series.CatRows, rows);
}

INSTANTIATE_TEST_SUITE_P(
    Series, PartlyReadSeries,
    ::testing::Values(
        PartlyReadCase{3, 0, "VOV", "Mass", R"(INSERT INTO "Mass" (f0, f1, f2, f3, f4, f5, f6) VALUES (99, 'X', 14, 1, 1, 1, 1);)", 161, 2},
        PartlyReadCase{3, 0, "VOV", "Mass", R"(INSERT INTO "Mass" (f0, f1, f2, f3, f4, f5, f6) VALUES (99, 'X', 13, 1, 1, 1, 1);)", 161, 8},
        PartlyReadCase{1, 0, "VOV", "FanBJX", R"(UPDATE "FanBJX" SET f5 = NULL WHERE f0 = 2;)", 2, 5},
        PartlyReadCase{6, 0, "VOV", "DIJ", R"(UPDATE "DIJ" SET f9 = 20 WHERE f0 = 1;)", 1, 9},
        PartlyReadCase{7, 2, "VIR", "SGa", R"(DROP TABLE "SGa";)", 0, -1}, // both shapes: the round line first
        PartlyReadCase{2, 0, "COQ", "COQ", R"(UPDATE "COQ" SET f13 = 'wide' WHERE f0 = 1;)", 1, 13},
        PartlyReadCase{8, 0, "JXO", "JXO", R"(UPDATE "JXO" SET f4 = 99 WHERE f0 = 2;)", 2, 4, "Engine"},
        // A row the series reaches by its position taken out: the last curve
        // record of the mini units, the last fan and motor of the compact
        // units (the roof fans' below). The row that names it is named.
        PartlyReadCase{2, 0, "COQ", "COQ", R"(DELETE FROM "FanCOQ" WHERE f0 = 25;)", 8, 2, "FanCOQ"},
        PartlyReadCase{8, 0, "JXO", "JXO", R"(DELETE FROM "Fan" WHERE f0 = 31;)", 31, 3, "Fan"},
        PartlyReadCase{8, 0, "JXO", "JXO", R"(DELETE FROM "Engine" WHERE f0 = 10;)", 15, 4, "Engine"},
        // A column taken out is named, not the last one the table lacks then.
        PartlyReadCase{3, 0, "VOV", "Fan", R"(ALTER TABLE "Fan" DROP COLUMN f5;)", 0, 5},
        PartlyReadCase{2, 0, "COQ", "COQ", R"(ALTER TABLE "COQ" DROP COLUMN f18;)", 0, 18},
        // The compact units' own tables, which their loader opens besides the series.
        PartlyReadCase{8, 0, "JXO", "Секции", R"(DROP TABLE "Секции";)", 0, -1},
        PartlyReadCase{8, 0, "JXO", "Fan", R"(DROP TABLE "Fan";)", 0, -1},
        PartlyReadCase{8, 0, "JXO", "Engine", R"(DROP TABLE "Engine";)", 0, -1},
        PartlyReadCase{8, 0, "JXO", "Rasmer", R"(DROP TABLE "Rasmer";)", 0, -1}),
    [](const auto& info) {
        // Test names take Latin letters only: a Cyrillic table name becomes its case number.
        std::string table;
        for (const char* c = info.param.table; *c != 0; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)) != 0 && static_cast<unsigned char>(*c) < 128) table += *c;
        if (table.empty()) table = "case" + std::to_string(info.index);
        return "entry" + std::to_string(info.param.entry) + "_" + table + std::to_string(info.index);
    });

TEST_F(LoaderTest, RoofFanWithoutItsLastCurveRecordIsRefusedByRow)
{
    test::TempCatalogue folder;
    for (const char* db : {"Qo", "Frq", "QJDY"}) folder.CopySample(db);
    folder.Build("QJDY", R"(DELETE FROM "FanDY" WHERE f0 = 22;)");
    m.unit.AppPath = folder.path();
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    EXPECT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Refused);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0], "Файл базы данных QJDY.db испорчен: таблица \"DY\", строка 7, поле f2, не сходится с "
                                 "таблицей \"FanDY\". Установки этого типа недоступны; остаётся прежний тип установок.");
    EXPECT_EQ(m.unit.UnitType, 0);
}

TEST_F(LoaderTest, PartlyReadSeriesSpeaksTheInterfaceLanguage)
{
    test::TempCatalogue folder;
    for (const char* db : {"Qo", "Frq", "QJDY"}) folder.CopySample(db);
    folder.Build("QJDY", R"(UPDATE "FanDY" SET f8 = NULL;)");
    m.unit.AppPath = folder.path();
    m.unit.LangEng = 1;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    EXPECT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Refused);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0], "The database file QJDY.db is damaged: table \"FanDY\", row 1, field f8. "
                                 "These units are not available; the previous unit type stays selected.");
    EXPECT_EQ(m.unit.UnitType, 0);
}

} // namespace
} // namespace qo
