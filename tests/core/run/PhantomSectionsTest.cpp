// A unit whose section list holds positions of code 0 (a damaged file):
// the run stops before its loops over the sections read them.
#include <gtest/gtest.h>

#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"
#include "treatment/ElementNumbering.h"

namespace qo {
namespace {

TEST(PhantomSections, StopTheRunBeforeItsLoops)
{
    for (int lang : {0, 1}) {
        Model m = test::WizardUnit("10000", "300");
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        for (int k = 0; k < 8; ++k) m.sections.SecType[++m.sections.NSec] = 0;
        ElmtNamCalc(m);
        m.sections.SecDP[1] = 123;
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{lang == 0
            ? "В установке есть секции, которых нет в каталоге! Расчёт остановлен!"
            : "The unit holds sections that are not in the catalogue! Calculation is stop!"});
        EXPECT_EQ(m.sections.SecDP[1], 123); // no section drop was computed
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
}

} // namespace
} // namespace qo
