// A damaged Frq.db: a ranking table the fan selection reads that is missing
// or whose rows read empty is named as damaged when the run needs it, rather
// than reported as no variant found, which sends the user to criteria that
// are fine.
#include <gtest/gtest.h>

#include "core/shell/LoaderFixture.h"
#include "calc/FanSelection.h"
#include "core/support/TempCatalogue.h"
#include "run/RunDriver.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

struct Damage {
    const char* table;
    const char* sql; // what happened to the table
    int method;      // the properties window's selection method
};

const char* const kNoVariants[] = {"Нет вариантов. Попробуйте изменить критерии подбора!", "There is no solution!"};
const char* const kDamaged[] = {"Файл базы данных Frq.db испорчен: таблица \"", "The database file Frq.db is damaged: table \""};

class DamagedRanking : public test::LoaderTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRanking, IsNamedWhenTheRunNeedsIt)
{
    const Damage d = GetParam();
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        test::TempCatalogue folder;
        for (const char* db : {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"}) folder.CopySample(db);
        folder.Build("Frq", d.sql);
        m = Model();
        prompt.shown.clear();
        test::LoaderTest::SetUp();
        m.unit.AppPath = folder.path();
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        ASSERT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
        m.view.props.Combo2.ListIndex = d.method;

        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text.find(kNoVariants[lang]), std::string::npos) << prompt.shown[0].text;
        EXPECT_EQ(prompt.shown[0].text.rfind(kDamaged[lang], 0), 0u) << prompt.shown[0].text;
        EXPECT_NE(prompt.shown[0].text.find(std::string("\"") + d.table + "\""), std::string::npos) << prompt.shown[0].text;
        EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
        EXPECT_EQ(m.run.CalcOk, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Frq, DamagedRanking, ::testing::Values(
    Damage{"frq", "DROP TABLE \"frq\";", 1},
    Damage{"frq", "DROP TABLE \"frq\";", 0},
    Damage{"frq", "UPDATE \"frq\" SET f0 = NULL, f1 = NULL, f2 = NULL;", 1},
    Damage{"frq", "DELETE FROM \"frq\";", 0},
    Damage{"Dir", "DROP TABLE \"Dir\";", 2},
    Damage{"Dir", "UPDATE \"Dir\" SET f0 = NULL, f1 = NULL, f2 = NULL;", 0}), [](const auto& info) {
    return std::string(info.param.table) + "_" + std::to_string(info.index);
});

// The sample Frq.db is read whole by every method.
TEST_F(DamagedRanking, ASoundFileHasNoUnreadTable)
{
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    for (int method : {0, 1, 2, 3}) {
        m.view.props.Combo2.ListIndex = method;
        EXPECT_EQ(UnreadRankingTable(m), "") << method;
    }
}

} // namespace
} // namespace qo
