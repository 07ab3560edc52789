// A damaged Frq.db or Qo.db: a ranking table the fan selection reads that is
// missing or whose rows read empty, or a text where the ranking or fan table
// holds a number, is named as damaged when the run needs it, rather than
// reported as no variant found, which sends the user to criteria that are
// fine, or read as a zero.
#include <gtest/gtest.h>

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
    Damage{"Frq", "Dir", "UPDATE \"Dir\" SET f1 = 'n/a' WHERE f0 = 2;", 2}), [](const auto& info) {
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

} // namespace
} // namespace qo
