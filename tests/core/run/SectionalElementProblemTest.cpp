// A sectional unit whose element cannot do what is asked, under every fan
// selection method the properties window offers: the run ends in the problem
// state at that element, which becomes the selected section, so that the
// section's calculation (the properties window) opens on it.
#include <gtest/gtest.h>

#include <string>

#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

constexpr int kHeaterAndCooler = 8; // the wizard's coils: the heater in slot 1

int HeaterPosition(const Model& m)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == kHeaterAndCooler) return i;
    return 0;
}

// A heater from -28 to 90 degC on water 95/70.
void AskTooMuchOfTheHeater(Model& m, int position)
{
    const std::uint8_t e = m.sections.ElmNo[position][1];
    m.sections.ElmUser[position][1] = 1;
    m.elements.ElmT1[e] = -28, m.elements.ElmT2[e] = 90, m.elements.ElmTw1[e] = 95, m.elements.ElmTw2[e] = 70;
}

class SectionalElementProblem : public ::testing::TestWithParam<int> {};

TEST_P(SectionalElementProblem, TheRunPointsAtTheFailedElement)
{
    const int method = GetParam();
    Model m = test::WizardUnit("9000", "250");
    if (method == kBeltDriveMethod) {
        test::ChooseBeltDrive(m, "630Z");
    } else {
        m.view.props.Combo2.List.resize(3);
        m.view.props.Combo2.ListIndex = method;
    }
    const int heater = HeaterPosition(m);
    ASSERT_NE(heater, 0);
    AskTooMuchOfTheHeater(m, heater);
    m.sections.CurSec = static_cast<std::uint8_t>(heater == 1 ? 2 : 1); // another section is selected
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    EXPECT_TRUE(ElementProblemShown(m)) << m.view.main.Label4 << int(m.run.CalcOk) << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(m.run.ProblemPos, heater);
    EXPECT_EQ(m.sections.CurSec, heater);
    EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!");
}

std::string MethodName(const ::testing::TestParamInfo<int>& info)
{
    const char* const names[] = {"FrequencyWhereNeeded", "Frequency", "DirectDrive", "BeltDrive"};
    return names[info.param];
}

// Every method of the properties window's list (Combo2), the belt drive the last.
INSTANTIATE_TEST_SUITE_P(Methods, SectionalElementProblem, ::testing::Range(0, kBeltDriveMethod + 1), MethodName);

} // namespace
} // namespace qo
