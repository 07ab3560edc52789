// The air-treatment chain over whole units: element dispatch, inlet rules,
// result codes and messages, and the steps after the element loop.
#include "treatment/Calculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/treatment/ChainUnit.h"
#include "model/AirHelpers.h"

namespace qo::test {
namespace {

// Names the operations of other parts that the chain left due, in order.
struct FollowUpLog {
    std::vector<std::string> calls;
    void Record(const std::vector<FollowUpStep>& due)
    {
        for (const FollowUpStep& step : due) {
            switch (step.op) {
            case FollowUp::SectionDrops: calls.push_back("drops"); break;
            case FollowUp::ElementPage: calls.push_back("page"); break;
            case FollowUp::NameUst: calls.push_back("name"); break;
            case FollowUp::RaschElJXO: calls.push_back("jxo" + std::to_string(step.section)); break;
            case FollowUp::SelectSectionTab: calls.push_back("tab" + std::to_string(step.section)); break;
            }
        }
    }
};

std::uint8_t Elm(const Model& m, int i, int j = 1) { return m.sections.ElmNo[i][j]; }

// Water-side drop of the sample catalogue's size-12 coils at flow G, kPa.
double SampleDrop(const std::string& model, int rows, double G)
{
    const double k = model == "N1" ? (rows == 2 ? 0.2508 : 0.4051) : (rows == 3 ? 0.1629 : 0.2315);
    const double c1 = model == "N1" ? 0.5556 : 0.3704;
    const double c0 = 5.0;
    return k * G * G + c1 * G + c0;
}

class CalculateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m.catalogue.RsTeplo) << "sample catalogue Qo.db"; }

    void Calculate() { log.Record(Command2_Click(m, prompt)); }

    // A user-set outlet temperature that the defaults leave alone.
    void SetOutlet(int i, float t2)
    {
        m.sections.ElmUser[i][1] = 1;
        m.elements.ElmT1[Elm(m, i)] = -26;
        m.elements.ElmT2[Elm(m, i)] = t2;
        m.elements.ElmTw1[Elm(m, i)] = 95;
        m.elements.ElmTw2[Elm(m, i)] = 70;
        m.elements.ElmRH1[Elm(m, i)] = 45;
    }

    Model m = ChainUnit();
    ScriptedPrompt prompt;
    FollowUpLog log;
};

TEST_F(CalculateTest, WholeUnitOnBothCircuits)
{
    m.view.props.Combo7.ListIndex = 1;
    m.elements.CoilGw[Elm(m, kFreonCooler)] = 7.5f; // left from an earlier water coil at this element number
    m.elements.CoilRes4[Elm(m, kFreonCooler)] = 3.2f;
    Calculate();

    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
    EXPECT_EQ(m.run.ElmCalcRun, 1);
    EXPECT_EQ(m.run.dPWarn, 0);
    EXPECT_FALSE(m.view.props.Command2Enabled);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"drops", "page", "name"}));
    EXPECT_EQ(m.view.props.Combo7.ListIndex, 0);

    // Recuperator, model A: -26 degC outdoor, 20 degC exhaust at 70 %, flow ratio 0.9, 1.85 m/s.
    const auto rec = Elm(m, kRecuperator);
    EXPECT_FLOAT_EQ(m.elements.ElmEff[rec], 56.6f);
    EXPECT_FLOAT_EQ(m.elements.ElmTw1[rec], 0.0f);
    EXPECT_EQ(m.elements.ElmRows[rec], 0);

    // The heater after the recuperator takes its outlet as inlet and is marked as set.
    EXPECT_FLOAT_EQ(m.elements.ElmT1[Elm(m, kHeater)], 0.0f);
    EXPECT_EQ(m.sections.ElmUser[kHeater][1], 1);
    EXPECT_EQ(m.sections.ElmUser[kSecondHeater][1], 0);

    // Heaters: outlet as set, sensible heat and water balance, drop from the coil table, Kv.
    for (int i : {kHeater, kSecondHeater, kExhaustHeater}) {
        const auto e = Elm(m, i);
        SCOPED_TRACE(i);
        const float L = m.circuits.AirFlow[m.sections.SecSide[i]];
        EXPECT_EQ(m.elements.CoilFlg[e], 0);
        EXPECT_TRUE(m.elements.ElmRows[e] == 2 || m.elements.ElmRows[e] == 3);
        EXPECT_FLOAT_EQ(m.elements.ElmT2[e], 20.0f);
        const double sensible = RoAir(20) * L / 3600 * 1.005 * (20 - m.elements.ElmT1[e]);
        EXPECT_NEAR(m.elements.CoilQ[e], sensible, 0.05);
        EXPECT_NEAR(m.elements.CoilGw[e], m.elements.CoilQ[e] * 3600 / 972 / 4.19 / 25, 0.005);
        EXPECT_NEAR(m.elements.CoilDPw[e], SampleDrop("N1", m.elements.ElmRows[e], m.elements.CoilGw[e]), 0.05);
        EXPECT_NEAR(m.elements.CoilRes4[e], m.elements.CoilGw[e] / std::sqrt(m.elements.CoilDPw[e] / 100), 0.01);
        EXPECT_EQ(m.elements.ElmConn1[e], "G1 1/4");
    }
    EXPECT_GT(m.elements.CoilQ[Elm(m, kSecondHeater)], m.elements.CoilQ[Elm(m, kHeater)]); // -26 -> 20 against 0 -> 20

    // Water cooler: outlet as set, at least its sensible heat, chilled water 7/12 degC.
    const auto cooler = Elm(m, kCooler);
    EXPECT_EQ(m.elements.CoilFlg[cooler], 0);
    EXPECT_TRUE(m.elements.ElmRows[cooler] == 3 || m.elements.ElmRows[cooler] == 4);
    EXPECT_FLOAT_EQ(m.elements.ElmT2[cooler], 20.0f);
    EXPECT_GE(m.elements.CoilQ[cooler] + 0.05, RoAir(28.5f) * 10000.0 / 3600 * 1.005 * 8.5);
    EXPECT_NEAR(m.elements.CoilGw[cooler], m.elements.CoilQ[cooler] * 3600 / 998 / 4.19 / 5, 0.005);
    EXPECT_NEAR(m.elements.CoilDPw[cooler], SampleDrop("C1", m.elements.ElmRows[cooler], m.elements.CoilGw[cooler]), 0.05);
    EXPECT_GT(m.elements.ElmRH2[cooler], m.elements.ElmRH1[cooler]);

    // Freon cooler: refrigerant-side drop and pipes from the table, no water flow and no valve.
    const auto freon = Elm(m, kFreonCooler);
    EXPECT_EQ(m.elements.CoilFlg[freon], 0);
    EXPECT_GT(m.elements.CoilQ[freon], 0);
    EXPECT_FLOAT_EQ(m.elements.CoilDPw[freon], m.elements.ElmRows[freon] == 3 ? 9.0f : 12.0f);
    EXPECT_EQ(m.elements.CoilGw[freon], 0);
    EXPECT_EQ(m.elements.CoilRes4[freon], 0);
    EXPECT_EQ(m.elements.ElmConn1[freon], "16");
    EXPECT_EQ(m.elements.ElmConn2[freon], "28");

    // Humidifier without the automatic process: only its efficiency (2.53 m/s in the fan section).
    EXPECT_FLOAT_EQ(m.elements.ElmEff[Elm(m, kHumidifier)], 86.4f);
    EXPECT_EQ(m.elements.ElmRows[Elm(m, kHumidifier)], 0);
}

TEST_F(CalculateTest, FirstHeaterFailureIsReportedOnceAndMarksTheCalculationIncomplete)
{
    SetOutlet(kHeater, 95);        // more than the heater can give
    SetOutlet(kExhaustHeater, 95); // likewise
    m.elements.ElmRows[Elm(m, kHeater)] = 3; // the rows of an earlier calculation
    Calculate();
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Измените параметры нагревателя! (2)"});
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_TRUE(prompt.shown[0].title.empty());
    // A failure is no row count: each heater keeps the rows it had.
    EXPECT_EQ(m.elements.ElmRows[Elm(m, kHeater)], 3);
    EXPECT_EQ(m.elements.ElmRows[Elm(m, kExhaustHeater)], 0);
    EXPECT_EQ(m.elements.CoilFlg[Elm(m, kHeater)], 1);
    EXPECT_EQ(m.run.ElmCalcRun, 0);
    EXPECT_EQ(m.run.dPWarn, 1);
    EXPECT_TRUE(m.view.props.Command2Enabled);
    // The drops of the unit as it stands, no designation.
    EXPECT_EQ(log.calls, std::vector<std::string>{"drops"});
    EXPECT_EQ(m.elements.CoilFlg[Elm(m, kCooler)], 0); // the chain went on

    Calculate(); // the same again before a new run: no second message
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(m.run.ElmCalcRun, 0);
}

TEST_F(CalculateTest, HeaterFailureDuringARunIsNotShown)
{
    m.run.InCalc = 1;
    m.run.RunOnce = 1;
    SetOutlet(kHeater, 95);
    Calculate();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.run.dPWarn, 1);
    EXPECT_EQ(m.run.ElmCalcRun, 0);
}

TEST_F(CalculateTest, DirectDriveStageKeepsElementFailuresQuiet)
{
    m.run.InCalc = 3;
    m.view.props.Combo2.ListIndex = 0;
    SetOutlet(kHeater, 95);
    m.circuits.AirFlowIn[1] = 3000; // recuperator flow ratio out of range
    Calculate();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.run.dPWarn, 0);
    EXPECT_EQ(m.run.ElmCalcRun, 1);
    // Quiet failures are no row counts either.
    EXPECT_EQ(m.elements.ElmRows[Elm(m, kHeater)], 0);
    EXPECT_EQ(m.elements.ElmRows[Elm(m, kRecuperator)], 0);

    // With the other selection method the same stage reports.
    m.view.props.Combo2.ListIndex = 1;
    Calculate();
    EXPECT_EQ(m.run.dPWarn, 1);
    EXPECT_EQ(m.run.ElmCalcRun, 0);
}

TEST_F(CalculateTest, CoolerAndRecoveryFailuresNameTheirSection)
{
    struct Case {
        const char* what;
        std::uint8_t lang;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {"cooler", 0, "Измените параметры охладителя! (4)"},
             {"cooler", 1, "Change cooler properties! (4)"},
             {"recovery", 0, "Измените параметры рекуператора/регенератора и проверьте соотношения расходов притока и "
                             "вытяжки ! (1)"},
             {"recovery", 1, "Change recuperator/regenerator properties and check flow (S/E) ratio! (1)"},
         }) {
        Model unit = ChainUnit();
        ScriptedPrompt p;
        unit.unit.LangEng = c.lang;
        if (std::string(c.what) == "cooler") {
            unit.sections.ElmUser[kCooler][1] = 1;
            unit.elements.ElmT1[Elm(unit, kCooler)] = 30;
            unit.elements.ElmT2[Elm(unit, kCooler)] = 8; // far below what four rows reach
            unit.elements.ElmRH1[Elm(unit, kCooler)] = 40;
        } else {
            unit.circuits.AirFlowIn[1] = 15100; // ratio 1.51
        }
        unit.run.InCalc = 1; // shown during a run too
        Command2_Click(unit, p);
        EXPECT_EQ(p.texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(unit.run.ElmCalcRun, 0);
        EXPECT_EQ(unit.run.dPWarn, 1);
        Command2_Click(unit, p);
        EXPECT_EQ(p.shown.size(), 1u) << "one message per run";
    }
}

TEST_F(CalculateTest, ZeroInletMoistureEndsTheChainAsAnElementFailure)
{
    m.view.props.Check4 = 1;
    const auto hum = Elm(m, kHumidifier);
    m.sections.ElmUser[kHumidifier][1] = 1;
    m.elements.ElmT1[hum] = 20;
    m.elements.ElmRH1[hum] = 0;
    Calculate();
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Ошибка в параметрах увлажнителя!"});
    EXPECT_EQ(m.run.ElmCalcRun, 0);
    EXPECT_EQ(m.run.dPWarn, 1);
    EXPECT_TRUE(m.view.props.Command2Enabled);
    EXPECT_EQ(log.calls, std::vector<std::string>{"drops"}); // of the unit as it stands
    EXPECT_GT(m.elements.CoilQ[Elm(m, kHeater)], 0); // before the humidifier: calculated
    EXPECT_EQ(m.elements.CoilQ[Elm(m, kCooler)], 0); // after it: not reached
}

TEST_F(CalculateTest, ErrorInAnElementIsReportedOnceAtTheEnd)
{
    m.view.props.Check4 = 1;
    const auto hum = Elm(m, kHumidifier);
    m.sections.ElmUser[kHumidifier][1] = 1;
    m.elements.ElmT1[hum] = 100; // the outlet state leaves the range of the saturation pressure
    m.elements.ElmRH1[hum] = 50;
    Calculate();
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Ошибка при расчёте!"});
    EXPECT_EQ(m.run.ElmCalcRun, 0);
    EXPECT_GT(m.elements.CoilQ[Elm(m, kCooler)], 0); // the chain went on
    EXPECT_EQ(log.calls, (std::vector<std::string>{"drops"}));
}

TEST_F(CalculateTest, HumidifierOutletBelowThreeDegreesStopsTheCalculationButNotTheChain)
{
    m.view.props.Check4 = 1;
    const auto hum = Elm(m, kHumidifier);
    m.sections.ElmUser[kHumidifier][1] = 1;
    m.elements.ElmT1[hum] = 4;
    m.elements.ElmRH1[hum] = 60;
    Calculate();
    EXPECT_LT(m.elements.ElmT2[hum], 3);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Температура после увлажнения ниже 3 градусов. Расчёт остановлен!"});
    EXPECT_EQ(m.run.ElmCalcRun, 0);
    EXPECT_GT(m.elements.CoilQ[Elm(m, kCooler)], 0);
}

class MixingChainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildSections(m, {{5, 0, 0, {"S1", "F5"}, 1.2f}, {12, 0, 0, {"N1"}, 1.2f}, {18, 0, 0, {"S1"}, 1.2f},
                          {13, 0, 0, {"V1"}, 1.1f}});
        m.unit.SizeNo = 12;
        m.sections.PosMix = 3; // the last mixing section
        m.circuits.AirFlowIn = {10000, 0};
        m.circuits.AirFlow = m.circuits.AirFlowIn;
        m.catalogue.DbMain = OpenCatalogue(QO_CATALOGUE_DIR, "Qo");
        m.catalogue.RsTeplo = m.catalogue.DbMain ? m.catalogue.DbMain->OpenRecordset("Teploobm") : nullptr;
        for (int i : {1, 3}) m.sections.ElmUser[i][1] = 1;
    }

    void Mix(int i, float outdoor, float recirculated, std::uint8_t share)
    {
        const auto e = m.sections.ElmNo[i][1];
        m.elements.ElmT1[e] = outdoor;
        m.elements.ElmT2[e] = recirculated;
        m.elements.ElmRows[e] = share;
    }

    Model m;
    ScriptedPrompt prompt;
};

TEST_F(MixingChainTest, MixedTemperatureAndItsTransferIntoTheNextHeater)
{
    for (auto [share, expected] : std::vector<std::pair<std::uint8_t, float>>{{0, -26}, {100, 22}, {25, -14}, {33, -10.2f}}) {
        Mix(1, -26, 22, share);
        Mix(3, -20, 20, 50);
        m.view.settings.Check1 = 1;
        Command2_Click(m, prompt);
        const auto e = m.sections.ElmNo[1][1];
        EXPECT_FLOAT_EQ(m.elements.ElmTw1[e], expected) << int(share);
        EXPECT_EQ(m.elements.ElmRows[e], share) << "the recirculation share stays";
        EXPECT_EQ(m.elements.ElmRows[m.sections.ElmNo[3][1]], 50) << "also of a mixing section not at PosMix";
        EXPECT_FLOAT_EQ(m.elements.ElmTw1[m.sections.ElmNo[3][1]], 0.0f);
        EXPECT_EQ(m.view.props.Label36.Shown(), "0");
        EXPECT_FLOAT_EQ(m.view.props.TCarry, 0.0f);
        // The heater at 2 lies before the last mixing section: no transfer.
        EXPECT_FLOAT_EQ(m.elements.ElmT1[m.sections.ElmNo[2][1]], -26.0f);
    }
    // A heater after the mixing section takes the mixed temperature when the setting asks for it.
    BuildSections(m, {{5, 0, 0, {"S1", "F5"}, 1.2f}, {12, 0, 0, {"N1"}, 1.2f}, {13, 0, 0, {"V1"}, 1.1f}});
    m.sections.PosMix = 1;
    Mix(1, -26, 22, 25);
    Command2_Click(m, prompt);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[m.sections.ElmNo[2][1]], -14.0f);
    EXPECT_EQ(m.sections.ElmUser[2][1], 1);
    // Not with the setting off, nor in a two-tier unit.
    for (auto [check1, twoTier] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}) {
        m.sections.ElmUser[2][1] = 0;
        m.view.settings.Check1 = check1;
        m.sections.TwoTier = static_cast<std::uint8_t>(twoTier);
        Command2_Click(m, prompt);
        EXPECT_FLOAT_EQ(m.elements.ElmT1[m.sections.ElmNo[2][1]], -26.0f);
        EXPECT_EQ(m.sections.ElmUser[2][1], 0);
    }
}

TEST(CalculateElementNumbers, CoilsAboveTwentyFiveKeepTheirResults)
{
    Model m;
    m.unit.SizeNo = 12;
    std::vector<ChainSection> sections(9, ChainSection{27, 0, 0, {"S1", "F5", "N1"}, 1.2f}); // 27 elements
    sections.push_back({12, 0, 0, {"N1"}, 1.2f});
    BuildSections(m, sections);
    m.circuits.AirFlowIn = {10000, 0};
    m.circuits.AirFlow = m.circuits.AirFlowIn;
    m.catalogue.DbMain = OpenCatalogue(QO_CATALOGUE_DIR, "Qo");
    m.catalogue.RsTeplo = m.catalogue.DbMain ? m.catalogue.DbMain->OpenRecordset("Teploobm") : nullptr;
    ScriptedPrompt prompt;
    Command2_Click(m, prompt);
    const auto e = m.sections.ElmNo[10][1];
    ASSERT_EQ(e, 28);
    EXPECT_EQ(m.elements.CoilFlg[e], 0);
    EXPECT_GT(m.elements.CoilQ[e], 0);
    EXPECT_GT(m.elements.CoilGw[e], 0);
    EXPECT_GT(m.elements.CoilDPw[e], 0);
    EXPECT_TRUE(m.elements.ElmRows[e] == 2 || m.elements.ElmRows[e] == 3);
    EXPECT_GT(m.elements.CoilQ[m.sections.ElmNo[9][3]], 0); // the heater of the ninth mixing section, element 27
}

TEST(CalculateSizeVariant, KeyBySize)
{
    for (auto [size, key] : std::vector<std::pair<int, int>>{
             {6, 10}, {7, 10}, {8, 10}, {12, 10}, {20, 11}, {35, 11}, {25, 12}, {30, 12}, {40, 0}}) {
        Model m;
        BuildSections(m, {{58, 0, 0, {"X1"}, 1}, {59, 0, 0, {"X2"}, 1}});
        m.unit.SizeNo = static_cast<std::uint8_t>(size);
        ScriptedPrompt prompt;
        Command2_Click(m, prompt);
        EXPECT_EQ(m.elements.ElmRows[1], key) << size;
        EXPECT_EQ(m.elements.ElmRows[2], key) << size;
    }
}

TEST(CalculatePlainUnit, NothingToCalculateStillCompletes)
{
    Model m;
    BuildSections(m, {{6, 0, 0, {"F5"}, 1}, {13, 0, 0, {"V1"}, 1}});
    ScriptedPrompt prompt;
    FollowUpLog log;
    m.run.RunOnce = 1; // inside a run the element page is not refreshed
    m.view.props.Combo7.ListIndex = 0;
    log.Record(Command2_Click(m, prompt));
    EXPECT_EQ(m.run.ElmCalcRun, 1);
    EXPECT_FALSE(m.view.props.Command2Enabled);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"drops", "name"}));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(CalculateCompactUnit, RunsTheCompactElementCalculationOnly)
{
    Model m;
    BuildSections(m, {{12, 0, 0, {"N1"}, 1}, {13, 0, 0, {"V1"}, 1}});
    SetFamily(m, UnitFamily::Compact);
    m.sections.CurSec = 2;
    m.run.ElmCalcRun = 0;
    ScriptedPrompt prompt;
    FollowUpLog log;
    log.Record(Command2_Click(m, prompt));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"jxo1", "jxo2", "tab2"}));
    EXPECT_EQ(m.run.ElmCalcRun, 0);
    EXPECT_TRUE(m.view.props.Command2Enabled);
    EXPECT_EQ(m.elements.CoilQ[1], 0);
}

} // namespace
} // namespace qo::test
