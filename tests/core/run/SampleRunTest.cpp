// A sectional unit made with the new-unit wizard runs against the sample
// catalogue from start to result.
#include <gtest/gtest.h>

#include "catalogue/NewUnitWizard.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

Model WizardUnit(const std::string& flow, const std::string& pressure)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    WizardInputs in;
    in.flow = flow;
    in.pressure = pressure;
    in.sizeIndex = 3; // size 12
    in.choices.filter = true;
    in.choices.heater = true;
    in.choices.cooler = true;
    ApplyNewUnit(m, prompt, in);
    return m;
}

TEST(SampleRun, SizeTwelveAtTenThousandFindsAFrequencyOrDirectFan)
{
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        Model m = WizardUnit("10000", "300");
        m.view.props.Combo2.ListIndex = method;
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        for (const auto& t : prompt.texts()) ADD_FAILURE() << t;
        EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
        EXPECT_EQ(m.run.CalcOk, 1);
        EXPECT_NE(m.circuits.FanN[0], 0);
        EXPECT_NE(m.circuits.FanDes[0], 0);
        EXPECT_FALSE(m.view.main.Text3[0].Text.empty());
        EXPECT_FALSE(m.view.main.Text9[0].Text.empty());
        EXPECT_GT(m.circuits.DPint[0], 0);
        EXPECT_FALSE(m.view.main.mnuRunEnabled);
    }
}

} // namespace
} // namespace qo
