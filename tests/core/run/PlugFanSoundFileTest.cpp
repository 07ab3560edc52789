// A compact unit's plug fan takes its sound from the rectangular line's
// series (VOV.db): a run of such a unit checks that file first and names it
// when it is damaged; a compact unit with another fan reads nothing of it
// and runs.
#include <gtest/gtest.h>

#include <string>

#include "core/run/CompactUnits.h"
#include "core/support/TempCatalogue.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

struct PlugFanCase {
    int fanCode;
    RunOutcome outcome;
};

TEST(PlugFanSoundFile, IsCheckedWhereTheRunReadsIt)
{
    for (const PlugFanCase c : {PlugFanCase{57, RunOutcome::Stopped}, PlugFanCase{13, RunOutcome::Ended}}) {
        SCOPED_TRACE(c.fanCode);
        const test::TempCatalogue folder;
        for (const char* db : {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"}) folder.CopySample(db);
        // A sound level that is no number.
        folder.Build("VOV", "UPDATE \"Acoustic\" SET f8 = 'loud';");
        Model m;
        m.unit.AppPath = folder.path();
        StartProg(m);
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
        test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {c.fanCode, 0, 3}});
        prompt.shown.clear();
        EXPECT_EQ(mnuRun_Click(m, prompt), c.outcome);
        if (c.outcome == RunOutcome::Ended) {
            EXPECT_EQ(m.run.CalcOk(), 1);
            continue;
        }
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text.rfind("Файл базы данных VOV.db испорчен: таблица \"Acoustic\"", 0), 0u) << prompt.shown[0].text;
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
}

} // namespace
} // namespace qo
