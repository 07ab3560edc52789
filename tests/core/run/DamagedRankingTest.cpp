// A damaged Frq.db or Qo.db: a ranking table the fan selection reads that is
// missing or whose rows read empty, or a text where the ranking or fan table
// holds a number, is named as damaged when the run needs it, rather than
// reported as no variant found, which sends the user to criteria that are
// fine, or read as a zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/LoaderFixture.h"
#include "calc/FanSelection.h"
#include "core/support/TempCatalogue.h"
#include "run/RunDriver.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

struct Damage {
    const char* db;
    const char* table;
    const char* sql; // what happened to the table
    int method;      // the properties window's selection method
};

const char* const kNoVariants[] = {"Нет вариантов. Попробуйте изменить критерии подбора!", "There is no solution!"};
// The message names the file and the table (and then where in the table),
// and that the calculation stops.
bool IsDamagedText(const std::string& text, int lang, const Damage& d)
{
    const std::string file = std::string(d.db) + ".db";
    const std::string head = lang == 0 ? "Файл базы данных " + file + " испорчен: таблица \"" + d.table + "\""
                                       : "The database file " + file + " is damaged: table \"" + d.table + "\"";
    const std::string tail = lang == 0 ? "! Расчёт остановлен!" : "! Calculation is stop!";
    return text.rfind(head, 0) == 0 && text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class DamagedRanking : public test::LoaderTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRanking, IsNamedWhenTheRunNeedsIt)
{
    const Damage d = GetParam();
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        test::TempCatalogue folder;
        for (const char* db : {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"}) folder.CopySample(db);
        folder.Build(d.db, d.sql);
        m = Model();
        prompt.shown.clear();
        test::LoaderTest::SetUp();
        m.unit.AppPath = folder.path();
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        ASSERT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
        m.view.props.Combo2.ListIndex = d.method;
        const SectionList sections = m.sections;

        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text.find(kNoVariants[lang]), std::string::npos) << prompt.shown[0].text;
        EXPECT_TRUE(IsDamagedText(prompt.shown[0].text, lang, d)) << prompt.shown[0].text;
        EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
        EXPECT_EQ(m.run.CalcOk(), 0);
        // The unit stays as composed.
        EXPECT_EQ(m.sections.NSec, sections.NSec);
        EXPECT_EQ(m.sections.SecType, sections.SecType);
    }
}

INSTANTIATE_TEST_SUITE_P(Frq, DamagedRanking, ::testing::Values(
    Damage{"Frq", "frq", "DROP TABLE \"frq\";", 1},
    Damage{"Frq", "frq", "DROP TABLE \"frq\";", 0},
    Damage{"Frq", "frq", "UPDATE \"frq\" SET f0 = NULL, f1 = NULL, f2 = NULL;", 1},
    Damage{"Frq", "frq", "DELETE FROM \"frq\";", 0},
    Damage{"Frq", "Dir", "DROP TABLE \"Dir\";", 2},
    Damage{"Frq", "Dir", "UPDATE \"Dir\" SET f0 = NULL, f1 = NULL, f2 = NULL;", 0},
    // A text where a number belongs: in every row, or in one row only.
    Damage{"Frq", "frq", "UPDATE \"frq\" SET f1 = 'x';", 1},
    Damage{"Frq", "frq", "UPDATE \"frq\" SET f2 = 'seventeen';", 1},
    Damage{"Frq", "frq", "UPDATE \"frq\" SET f2 = '' WHERE f0 = 3;", 0},
    Damage{"Frq", "Dir", "UPDATE \"Dir\" SET f1 = 'n/a' WHERE f0 = 2;", 2},
    // The last variant's ranking taken out, which only the main
    // catalogue's variant table tells: by every method that reads it.
    Damage{"Frq", "frq", "DELETE FROM \"frq\" WHERE f1 = 39;", 0},
    Damage{"Frq", "frq", "DELETE FROM \"frq\" WHERE f1 = 39;", 1},
    Damage{"Frq", "Dir", "DELETE FROM \"Dir\" WHERE f1 = 22;", 0},
    Damage{"Frq", "Dir", "DELETE FROM \"Dir\" WHERE f1 = 22;", 2}), [](const auto& info) {
    return std::string(info.param.table) + "_" + std::to_string(info.index);
});

// The fan table's numbers, read by every selection method.
INSTANTIATE_TEST_SUITE_P(Qo, DamagedRanking, ::testing::Values(
    Damage{"Qo", "Fans", "UPDATE \"Fans\" SET f2 = 'n/a';", 1},
    Damage{"Qo", "Fans", "UPDATE \"Fans\" SET f5 = 'a0';", 2},
    Damage{"Qo", "Fans", "UPDATE \"Fans\" SET f4 = 'max' WHERE f1 = '630Z';", 0},
    Damage{"Qo", "Fans", "UPDATE \"Fans\" SET f15 = 'x' WHERE f0 = 1;", 3}), [](const auto& info) {
    return std::string(info.param.table) + "_" + std::to_string(info.index);
});

// The sample Qo.db and Frq.db are read whole by every method.
TEST_F(DamagedRanking, ASoundFileHasNoUnreadTable)
{
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    for (int method : {0, 1, 2, 3}) {
        m.view.props.Combo2.ListIndex = method;
        EXPECT_EQ(UnreadSelectionTable(m), UnreadTable{}) << method;
    }
}

// A fan whose pressure curve rises over its flow range, in a fan table the
// run reads without the file's check (a table the program holds open): the
// selection names the fan table as the check names it, by the one rule of
// the list, rather than finding a duty where no falling curve meets the
// system.
TEST_F(DamagedRanking, ARisingFanCurveIsAnUnreadFanTable)
{
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    std::vector<Variant> fan{Variant(1.0), Variant(std::string("450Z")), Variant(9000.0), Variant(1536.0), Variant(2900.0)};
    // 1500 Pa at no flow rising to 2000 Pa at 9000 m3/h; 10 % efficiency and more.
    for (const double k : {1500.0, 0.0555556, 0.0, 0.0, 0.0, 0.0, 10.0, 0.0166667, -1.23457e-06, 0.0, 0.0}) fan.emplace_back(k);
    m.catalogue.RsFan = MakeMemoryRecordset({fan});
    EXPECT_EQ(UnreadSelectionTable(m), (UnreadTable{"Qo.db", "Fans"}));
    fan[7] = Variant(-2.09877e-05); // the sample's own curve, falling to 300 Pa
    m.catalogue.RsFan = MakeMemoryRecordset({fan});
    EXPECT_EQ(UnreadSelectionTable(m), UnreadTable{});
}

} // namespace
} // namespace qo
