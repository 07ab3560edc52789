// A sectional unit whose element cannot do what is asked, under every fan
// selection method the properties window offers: the run ends in the problem
// state at that element, which becomes the selected section, so that the
// section's calculation (the properties window) opens on it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/run/CatalogueSectionKinds.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "inputs/MainInputs.h"
#include "properties/HumidifierPage.h"
#include "properties/SectionTabs.h"
#include "model/RunResults.h"
#include "run/RunDriver.h"
#include "unit/AirFlowEntry.h"
#include "unit/ElementComposition.h"
#include "unit/PositionRoles.h"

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
    EXPECT_TRUE(ElementProblemShown(m)) << m.view.main.Label4 << int(m.run.CalcOk()) << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(m.run.ProblemPos(), heater);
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

// The sections of one tier whose catalogue group holds a heater or a
// cooler: the filter-heater-fan blocks, heater and cooler, coolers, heaters,
// filter and heater, filter, heater and cooler.
const std::set<int> kCoilGroups{1, 3, 4, 5, 13, 14};
constexpr int kFanBlockGroup = 1;

using test::SectionKind;

// The wizard's unit with its coil section replaced by the kind; a block
// with its own fan replaces the fan section as well.
int ComposeWith(Model& m, const SectionKind& k)
{
    int position = HeaterPosition(m);
    if (position == 0) return 0;
    SectionList& s = m.sections;
    s.SecType[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(k.code);
    if (k.group == kFanBlockGroup) s.NSec = static_cast<std::uint8_t>(position);
    s.LayoutOk = 0;
    ElmtNamCalc(m);
    chkRecup(m);
    ElmtChart(m);
    chkFan(m);
    return position;
}

// The air a coil is asked for, inlet and outlet, degC.
struct AirDemand {
    float t1, t2;
};

// Every heater ("N") of the section asked for `heater` on water 95/70, every
// cooler ("C") for `cooler` on water 7/12; the number of coils asked.
int AskOfEveryCoil(Model& m, int position, AirDemand heater, AirDemand cooler)
{
    int coils = 0;
    const std::size_t p = static_cast<std::size_t>(position);
    for (std::size_t slot = 1; slot <= 3; ++slot) {
        const std::uint8_t e = m.sections.ElmNo[p][slot];
        const char kind = m.sections.ElmName[p][slot].empty() ? ' ' : m.sections.ElmName[p][slot][0];
        if (e == 0 || (kind != 'N' && kind != 'C')) continue;
        ++coils;
        m.sections.ElmUser[p][slot] = 1;
        ElementData& el = m.elements;
        if (kind == 'N') el.ElmT1[e] = heater.t1, el.ElmT2[e] = heater.t2, el.ElmTw1[e] = 95, el.ElmTw2[e] = 70;
        else el.ElmT1[e] = cooler.t1, el.ElmT2[e] = cooler.t2, el.ElmRH1[e] = 50, el.ElmTw1[e] = 7, el.ElmTw2[e] = 12;
    }
    return coils;
}

// A heater asked to heat from -28 to 90 degC, a cooler to cool from 28 to
// 0 degC: neither of the sample can.
int AskTooMuchOfEveryCoil(Model& m, int position) { return AskOfEveryCoil(m, position, {-28, 90}, {28, 0}); }

std::string CodeName(const ::testing::TestParamInfo<SectionKind>& info) { return "Code" + std::to_string(info.param.code); }

class SectionalCoilProblem : public ::testing::TestWithParam<SectionKind> {};

TEST_P(SectionalCoilProblem, TheRunShowsTheProblemAtTheSection)
{
    Model m = test::WizardUnit("9000", "250");
    const int position = ComposeWith(m, GetParam());
    ASSERT_NE(position, 0);
    // A sectional electric heater is chosen by its power on its page; the
    // treatment chain has no calculation of it that a demand could exceed.
    if (AskTooMuchOfEveryCoil(m, position) == 0) GTEST_SKIP() << "no water or refrigerant coil in section " << GetParam().code;
    m.sections.CurSec = static_cast<std::uint8_t>(position == 1 ? 2 : 1);
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!") << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(m.run.ProblemPos(), position);
    EXPECT_EQ(m.sections.CurSec, position);
    // The message names the section.
    const std::string p = std::to_string(position);
    bool named = false;
    for (const std::string& text : prompt.texts())
        named |= text.find("(" + p + ")") != std::string::npos || text.find("элемента " + p) != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(prompt.texts());
}

// A heater asked to cool the air (30 to -30 degC, as a file may hold it)
// and a cooler asked to warm it (20 to 30 degC): no coil meets such a
// demand, so the run ends in the problem state at the section.
TEST_P(SectionalCoilProblem, AWrongWayDemandIsAProblemAtTheSection)
{
    Model m = test::WizardUnit("9000", "250");
    const int position = ComposeWith(m, GetParam());
    ASSERT_NE(position, 0);
    if (AskOfEveryCoil(m, position, {30, -30}, {20, 30}) == 0) GTEST_SKIP() << "no water or refrigerant coil in section " << GetParam().code;
    m.sections.CurSec = static_cast<std::uint8_t>(position == 1 ? 2 : 1);
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!") << ::testing::PrintToString(prompt.texts());
    EXPECT_FALSE(ResultsValid(m));
    EXPECT_EQ(m.run.ProblemPos(), position);
    for (std::size_t slot = 1; slot <= 3; ++slot) {
        const std::uint8_t e = m.sections.ElmNo[static_cast<std::size_t>(position)][slot];
        if (e != 0) {
            EXPECT_GE(m.elements.CoilQ[e], 0) << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CatalogueKinds, SectionalCoilProblem, ::testing::ValuesIn(test::CatalogueSectionKinds("Qo", kCoilGroups)),
                         CodeName);

// The run of the unit, another section than `position` selected: no
// surface says success (the status, and the valid results that the sheet
// and the designation file need); returns the run's messages.
std::vector<std::string> RunWithoutSuccess(Model& m, int position)
{
    m.sections.CurSec = static_cast<std::uint8_t>(position == 1 ? 2 : 1);
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!") << ::testing::PrintToString(prompt.texts());
    EXPECT_FALSE(ResultsValid(m));
    return prompt.texts();
}

// The run ends in the problem state at the element at `position`, which
// becomes the selected section, so that the section's calculation opens on it.
std::vector<std::string> ExpectTheProblemAt(Model& m, int position)
{
    const std::vector<std::string> texts = RunWithoutSuccess(m, position);
    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!") << ::testing::PrintToString(texts);
    EXPECT_EQ(m.run.ProblemPos(), position);
    EXPECT_EQ(m.sections.CurSec, position);
    return texts;
}

bool AnyContains(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& text : texts)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// The catalogue's heat recovery: recuperators and regenerators, each
// spanning both tiers.
constexpr int kHeatRecoveryGroup = 15;
constexpr int kSuspendedRecuperator = 54;

class SectionalHeatRecoveryProblem : public ::testing::TestWithParam<SectionKind> {};

// Supply 9000 m3/h against exhaust 5000 m3/h: a flow ratio of 1.8, outside
// the 0.66..1.5 that any recovery section works with.
TEST_P(SectionalHeatRecoveryProblem, AFlowRatioOutOfRangeIsAProblemAtTheSection)
{
    // The chain calculates no efficiency of the suspended recuperator: its
    // page takes no demand the run could find out of reach.
    if (GetParam().code == kSuspendedRecuperator) GTEST_SKIP() << "no calculation of section " << GetParam().code;
    Model m = test::SectionalFamilyUnit("9000", "5000");
    ASSERT_TRUE(test::AddAsTheUserDoes(m, CatalogueTreeId::Both, test::CatalogueKey(GetParam().code)));
    const int position = test::PositionOf(m, GetParam().code);
    ASSERT_NE(position, 0);
    const std::vector<std::string> texts = ExpectTheProblemAt(m, position);
    // The message names the section and the flow ratio to check.
    EXPECT_TRUE(AnyContains(texts, "соотношения расходов притока и вытяжки ! (" + std::to_string(position) + ")"))
        << ::testing::PrintToString(texts);
}

INSTANTIATE_TEST_SUITE_P(CatalogueKinds, SectionalHeatRecoveryProblem,
                         ::testing::ValuesIn(test::CatalogueSectionKinds("Qo", {kHeatRecoveryGroup})),
                         CodeName);

// The catalogue's humidifiers.
constexpr int kHumidifierGroup = 18;

class SectionalHumidifierProblem : public ::testing::TestWithParam<SectionKind> {};

// Filter, first heating, the humidifier and second heating behind the
// family's fan; the humidifier's page (F3) set to the automatic process with
// both heatings and asked for 100 % after the second heating, more than the
// humidifier gives. The run stops with the humidity reached; the unit has
// no selection to show the problem in.
TEST_P(SectionalHumidifierProblem, AHumidityOutOfReachIsToldWithTheHumidityReached)
{
    Model m = test::SectionalFamilyUnit("9000", "");
    for (int code : {int{section::kFilterEU3}, int{section::kHeater}, GetParam().code, int{section::kHeater}})
        ASSERT_TRUE(test::AddAsTheUserDoes(m, CatalogueTreeId::Lower, test::CatalogueKey(code)));
    const int position = test::PositionOf(m, GetParam().code);
    ASSERT_NE(position, 0);
    ScriptedPrompt prompt;
    m.sections.CurSec = static_cast<std::uint8_t>(position);
    m.view.props.TabStrip1.ListIndex = -1;
    SelectTab(m, prompt, position - 1);
    SetCheck4(m, 1);
    SelectCombo9(m, 1);
    SelectCombo10(m, 1);
    m.view.props.Text25 = "-28";
    m.view.props.Text24 = "80";
    m.view.props.Text27 = "100";
    const std::vector<std::string> texts = RunWithoutSuccess(m, position);
    EXPECT_EQ(m.view.main.Label4, "Нет вариантов");
    EXPECT_TRUE(AnyContains(texts, "Влажность воздуха после второго подогрева составляет ")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(AnyContains(texts, "%, что ниже заданной!")) << ::testing::PrintToString(texts);
}

INSTANTIATE_TEST_SUITE_P(CatalogueKinds, SectionalHumidifierProblem,
                         ::testing::ValuesIn(test::CatalogueSectionKinds("Qo", {kHumidifierGroup})),
                         CodeName);

} // namespace
} // namespace qo
