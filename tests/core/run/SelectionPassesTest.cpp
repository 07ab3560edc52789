// A sectional run chooses its fan in passes: the fan against the elements'
// drops, the elements at the flow the fan delivers, and again while their
// rows change. What the run shows is one state of the unit, whatever the
// passes went through:
//   - a success or an element problem shows the rows, drops, unit loss, free
//     pressure and fan of one flow: the unit loss is the sum of the section
//     drops shown, each drop is the one the rows shown give at the flow
//     shown, the free pressure is the fan's pressure less the unit loss, and
//     every element shows the rows and drop a calculation at that flow
//     gives it from the rows the passes settled on (a cooler's whose rows
//     flip between passes: the most of both);
//   - a refusal shows nothing of any pass: no result box, no designation
//     naming a fan, motor or rows, no element capacity;
//   - a success asks no element to be changed, and tells each warning once;
//   - a success shows at every cooler the fewest rows that reach its outlet
//     at the flow shown, and the heat it takes from that flow; a throttled
//     fan gives the free pressure and the unit loss with its throttling, and
//     unthrottled would meet the unit (its coolers with the rows of each
//     flow) within its curve; a belt-driven fan's duty lies where its wheel
//     at the speed shown meets the unit of those rows, its motor a tenth
//     above the shaft power.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/FanChart.h"
#include "calc/RunCalculate.h"
#include "calc/SectionDrops.h"
#include "core/run/CompactUnits.h"
#include "core/run/RangeWalk.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "model/AirHelpers.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "run/VariantChoice.h"
#include "treatment/ChainMessages.h"
#include "treatment/TreatmentTexts.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

using test::PointEnd;
using test::RangeWalk;

// The pass tests' methods of the properties window: 0 frequency where
// needed, 1 frequency regulation, 2 direct drive with throttling, 3 the
// belt drive of the wheel the case names.
constexpr int kFrequencyWhereNeeded = 0, kDirectThrottled = 2, kBelt = kBeltDriveMethod;

double PassShown(const std::string& text) { return ParseNumber(text).value_or(std::nan("")); }

// What keeps the state shown on the supply side of a one-tier unit from
// being one state; empty when it is one.
std::string OneStateFault(const Model& m)
{
    const MainWindowState& w = m.view.main;
    const GridContents& table = m.sections.Tables.MSFlexGrid1;
    // The drops the rows shown give at the flow shown.
    Model atShown = m;
    QO_AD(atShown);
    dPQO(atShown, 0);
    double tableSum = 0;
    for (int i = 1; i <= m.sections.NSec && i < table.Rows(); ++i) {
        const double shown = PassShown(table.At(i, 7));
        const double rowsGive = atShown.sections.SecDP[i];
        if (!(std::fabs(shown - rowsGive) <= 0.05 + 1e-3))
            return "section " + std::to_string(i) + " shows " + table.At(i, 7) + " Pa, its rows give " + std::to_string(rowsGive) + " Pa";
        if (!(std::fabs(m.sections.SecDP[i] - rowsGive) <= 0.05 + 1e-3))
            return "section " + std::to_string(i) + " holds " + std::to_string(m.sections.SecDP[i]) + " Pa for the sheet, its rows give " +
                   std::to_string(rowsGive) + " Pa";
        tableSum += shown;
    }
    const double loss = PassShown(w.Text9[0].Text);
    if (!(std::fabs(loss - tableSum) <= 0.5 + 0.05 * m.sections.NSec))
        return "unit loss " + w.Text9[0].Text + " Pa, the table's drops add up to " + std::to_string(tableSum) + " Pa";
    const double free = PassShown(w.Text10[0].Text), fan = PassShown(w.Text2[0].Text);
    if (!(std::fabs(free - (fan - loss)) <= 1))
        return "free pressure " + w.Text10[0].Text + " Pa beside a fan of " + w.Text2[0].Text + " Pa and a loss of " + w.Text9[0].Text;
    // The elements calculated afresh at the flow shown from the rows the
    // passes settled on: every element, a failed one too, shows the rows
    // and drop the flow shown gives it, whatever the passes before.
    Model fresh = m;
    ForgetChosenRows(fresh);
    for (std::size_t e = 1; e <= kMaxElements; ++e)
        if (fresh.elements.RowsAtLeast[e] != 0) fresh.elements.ElmRows[e] = fresh.elements.RowsAtLeast[e];
    ScriptedPrompt quiet;
    RunCalculate(fresh, quiet);
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (!(std::fabs(fresh.sections.SecDP[i] - m.sections.SecDP[i]) <= 0.05 + 1e-3))
            return "section " + std::to_string(i) + " shows " + std::to_string(m.sections.SecDP[i]) + " Pa, calculated afresh at the flow shown " +
                   std::to_string(fresh.sections.SecDP[i]) + " Pa";
    return {};
}

// A cooler whose rows are not the fewest that reach its outlet at the flow
// shown (those a calculation afresh there chooses, no rows kept), or whose
// capacity is below the sensible heat of that flow, rho * V * cp * (t1 - t2);
// empty when none.
std::string CoolerFault(const Model& m)
{
    Model fresh = m;
    ForgetChosenRows(fresh);
    fresh.elements.RowsAtLeast = {};
    ScriptedPrompt quiet;
    RunCalculate(fresh, quiet);
    const SectionList& sec = m.sections;
    for (int i = 1; i <= sec.NSec; ++i)
        for (int j = 1; j <= sec.SecNElm[i]; ++j) {
            const std::string& name = sec.ElmName[i][j];
            const std::uint8_t e = sec.ElmNo[i][j];
            if ((name != "C1" && name != "C2") || e == 0) continue;
            const ElementData& shown = m.elements;
            if (shown.ElmRows[e] != fresh.elements.ElmRows[e])
                return name + " shows " + std::to_string(shown.ElmRows[e]) + " rows, at the flow shown " +
                       std::to_string(fresh.elements.ElmRows[e]) + " reach its outlet";
            const double flow = m.circuits.AirFlow[sec.SecSide[i]];
            const double sensible = RoAir(shown.ElmT1[e]) * flow / 3600 * 1.005 * (shown.ElmT1[e] - shown.ElmT2[e]);
            if (!(shown.CoilQ[e] >= sensible - 0.1))
                return name + " takes " + std::to_string(shown.CoilQ[e]) + " kW, the air's sensible heat at the flow shown is " +
                       std::to_string(sensible) + " kW";
        }
    return {};
}

// A throttled fan of side 0 whose pressure less its throttling is not the
// free pressure and the unit loss shown; empty when it is, or unthrottled.
std::string ThrottlingFault(const Model& m, int freePressure)
{
    const MainWindowState& w = m.view.main;
    const double throttling = PassShown(w.Text12[0].Text);
    if (!(throttling > 0)) return {};
    const double fan = PassShown(w.Text2[0].Text), loss = PassShown(w.Text9[0].Text);
    if (std::fabs(fan - throttling - (freePressure + loss)) <= 1.5) return {};
    return "a fan of " + w.Text2[0].Text + " Pa throttled by " + w.Text12[0].Text + " Pa beside a loss of " + w.Text9[0].Text + " Pa";
}

// A throttled fan of side 0 that would run off its curve's end before it
// meets the unit unthrottled: marched from the flow shown in steps of 50
// m3/h to that end, the unit's loss at each flow is that of a calculation
// afresh there (the rows its coolers take at that flow), the free pressure
// entered taken along the system's parabola. Empty when it meets the unit
// within its curve, or is not throttled.
std::string ThrottledCrossingFault(const Model& m)
{
    if (!(PassShown(m.view.main.Text12[0].Text) > 0)) return {};
    const CircuitData& c = m.circuits;
    const auto curve = test::range::CataloguedCurve(m, c.FanMark[0]);
    if (!curve) return "fan " + c.FanMark[0] + " not in the catalogue";
    const double ratio = curve->speed / c.FanN[0], end = curve->largestFlow / ratio;
    Model fresh = m;
    fresh.elements.RowsAtLeast = {};
    ScriptedPrompt quiet;
    const auto meets = [&](double L) {
        ForgetChosenRows(fresh);
        fresh.circuits.AirFlow[0] = static_cast<float>(L);
        RunCalculate(fresh, quiet);
        const double free = c.FreeP[0] * (L / c.AirFlowIn[0]) * (L / c.AirFlowIn[0]);
        return curve->Pressure(L * ratio) / ratio / ratio <= free + fresh.circuits.DPint[0];
    };
    for (double L = c.AirFlow[0]; L < end; L += 50)
        if (meets(L)) return {};
    if (meets(end)) return {};
    return c.FanMark[0] + " runs off its curve's end at " + std::to_string(end) + " m3/h before it meets the unit";
}

// A belt-driven fan of side 0 whose duty lies past the crossing of its
// curve at the speed shown with the system of the drops shown (it would
// deliver more), or whose motor keeps less than a tenth over the shaft
// power; empty when neither, or driven otherwise.
std::string BeltDutyFault(const Model& m)
{
    const CircuitData& c = m.circuits;
    if (c.FanDes[0] != 4) return {};
    if (!(c.MotN[0] >= 1.1f * c.FanRes4[0]))
        return "a motor of " + std::to_string(c.MotN[0]) + " kW for a shaft power of " + std::to_string(c.FanRes4[0]) + " kW";
    const test::range::DutySystem system = test::range::EnteredSystem(m, 0, test::range::SideDrops(m, 0), c.AirFlow[0]);
    return test::range::PastTheSystem(c.FanRes3[0], c.AirFlow[0], system, 0);
}

// What a refused run still shows; empty when it shows nothing of its passes.
std::string LeftOverFault(const Model& m, const std::string& designationBefore)
{
    const MainWindowState& w = m.view.main;
    for (std::size_t s = 0; s < 2; ++s)
        for (const TextBoxState* box : {&w.Text3[s], &w.Text2[s], &w.Text7[s], &w.Text9[s], &w.Text10[s]})
            if (!box->Text.empty()) return "a result box of side " + std::to_string(s) + " shows " + box->Text;
    if (w.StatusBar1Panel[1] != designationBefore)
        return "the designation reads " + w.StatusBar1Panel[1] + ", before the run " + designationBefore;
    for (std::size_t e = 1; e <= kMaxElements; ++e)
        if (m.elements.CoilQ[e] != 0) return "element " + std::to_string(e) + " shows " + std::to_string(m.elements.CoilQ[e]) + " kW";
    if (!m.circuits.FanMark[0].empty() || !m.circuits.FanMark[1].empty()) return "a fan stays chosen";
    return {};
}

// A message the run showed more than once.
std::string Repeated(const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (std::count(texts.begin(), texts.end(), texts[i]) > 1) return texts[i];
    return {};
}

bool AsksToChangeAnElement(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        if (text.rfind(chain_text::CoolerFailed.ru, 0) == 0 || text.rfind("Ошибка в расчёте элемента", 0) == 0) return true;
    return false;
}

// The family's unit with section `code` of the catalogue's lower tree before its fan.
void SectionBeforeTheFan(Model& m, int sizeIndex, int code)
{
    SelectUnitSize(m, sizeIndex);
    test::PutBeforeTheFan(m, code);
}

// Filter, heater, water cooler and fan as the new-unit wizard makes them.
void WaterCoolerUnit(Model& m, int sizeIndex)
{
    ScriptedPrompt prompt;
    test::ApplyWizardUnit(m, prompt, "5000", "300", true, sizeIndex);
}

// How a case's run ends: in success, with a problem in an element (its
// selection shown as one state), refused, or either (a refusal showing
// nothing, a success showing one state).
enum class PassEnd { Success, ElementProblem, Refused, Either };

struct PassCase {
    const char* what;
    std::function<void(Model&)> compose;
    int flow, pressure, method;
    const char* coolerOutlet; // the settings' cooler outlet, degC
    PassEnd end;
    const char* wheel = nullptr; // the belt drive's wheel, picked in the size's list
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }
};

// Size list entries 0..3: sizes 6, 7, 8, 12; section codes 9 K2, 11 C2, 33 FNC2, 59 F9.
const PassCase kPassCases[] = {
    // At 6835 m3/h the cooler needs 4 rows, at 6795 m3/h 3 rows do: the
    // passes would alternate between them.
    {"FNC2 at its rows' border", [](Model& m) { SectionBeforeTheFan(m, 3, 33); }, 7000, 500, kFrequencyWhereNeeded, "14.5", PassEnd::Success},
    {"a water cooler at its rows' border", [](Model& m) { WaterCoolerUnit(m, 2); }, 3600, 300, kFrequencyWhereNeeded, "15", PassEnd::Success},
    // Far too large at the flow entered, not at the flow delivered.
    {"C2 oversized at the flow entered", [](Model& m) { SectionBeforeTheFan(m, 3, 11); }, 6500, 500, kFrequencyWhereNeeded, "20", PassEnd::Success},
    // From about 5600 m3/h the cooler needs 4 rows: the 500Z at 1440 rpm
    // crosses that system near 6630 m3/h, within its curve's end at 6646
    // m3/h (with 3 rows at every flow it would run off its curve), and is
    // throttled back to the flow entered, where 3 rows reach 14.5 degC.
    {"C2 of 4 rows at the crossing, direct", [](Model& m) { SectionBeforeTheFan(m, 2, 11); }, 3500, 0, kDirectThrottled, "14.5", PassEnd::Success},
    {"C2 of 4 rows at the crossing, direct, 3600 m3/h", [](Model& m) { SectionBeforeTheFan(m, 2, 11); }, 3600, 0, kDirectThrottled, "14.5",
     PassEnd::Success},
    {"C2 of 4 rows at the crossing, direct, 3700 m3/h", [](Model& m) { SectionBeforeTheFan(m, 2, 11); }, 3700, 0, kDirectThrottled, "14.5",
     PassEnd::Success},
    // The combined method takes no throttled direct variant, and no regulated
    // one comes within 30 Pa of so small a system (some 29 Pa with 3 rows,
    // 35 Pa with 4): at 0.7 times its motor's speed, the least it may turn,
    // the weakest, the 500ZL, still gives some 144 Pa at 3500 m3/h.
    {"C2 of 4 rows at the crossing", [](Model& m) { SectionBeforeTheFan(m, 2, 11); }, 3500, 0, kFrequencyWhereNeeded, "14.5", PassEnd::Refused},
    {"C2 of 4 rows at the crossing, 3600 m3/h", [](Model& m) { SectionBeforeTheFan(m, 2, 11); }, 3600, 0, kFrequencyWhereNeeded, "14.5",
     PassEnd::Refused},
    // No variant with the rows of the flow entered: the direct walk ends
    // without one.
    {"C2 without a direct variant", [](Model& m) { SectionBeforeTheFan(m, 2, 11); }, 8800, 500, kDirectThrottled, "14", PassEnd::Either},
    // The cooler fails at the flow the fan delivers after a pass in which it
    // took rows: its rows and drop are those of the flow shown.
    {"C2 failing at the flow delivered", [](Model& m) { SectionBeforeTheFan(m, 2, 11); }, 8500, 150, kFrequencyWhereNeeded, "14",
     PassEnd::ElementProblem},
    {"K1 failing at the flow delivered", [](Model& m) { WaterCoolerUnit(m, 2); }, 8250, 150, kFrequencyWhereNeeded, "14",
     PassEnd::ElementProblem},
    // The fine filter's drop refuses the run after the selection.
    {"F9 above its drop", [](Model& m) { SectionBeforeTheFan(m, 0, 59); }, 10000, 300, kFrequencyWhereNeeded, "20", PassEnd::Refused},
    // The belt drive's wheels deliver some 170 m3/h above the flow entered
    // (6795 m3/h for 6625 m3/h): the cooler's rows border lies between the
    // flows they try.
    {"FNC2 at its rows' border, belt 630Z, 6625 m3/h", [](Model& m) { SectionBeforeTheFan(m, 3, 33); }, 6625, 500, kBelt, "14.5",
     PassEnd::Success, "630Z"},
    {"FNC2 at its rows' border, belt 630Z, 6650 m3/h", [](Model& m) { SectionBeforeTheFan(m, 3, 33); }, 6650, 500, kBelt, "14.5",
     PassEnd::Success, "630Z"},
    {"FNC2 at its rows' border, belt 710Z, 6975 m3/h", [](Model& m) { SectionBeforeTheFan(m, 3, 33); }, 6975, 500, kBelt, "14.5",
     PassEnd::Success, "710Z"},
    {"FNC2 at its rows' border, belt 710Z, 7000 m3/h", [](Model& m) { SectionBeforeTheFan(m, 3, 33); }, 7000, 500, kBelt, "14.5",
     PassEnd::Success, "710Z"},
    {"FNC2 at its rows' border, belt 710Z, 7025 m3/h", [](Model& m) { SectionBeforeTheFan(m, 3, 33); }, 7025, 500, kBelt, "14.5",
     PassEnd::Success, "710Z"},
    {"a water cooler at its rows' border, belt 630Z, 3750 m3/h", [](Model& m) { WaterCoolerUnit(m, 2); }, 3750, 300, kBelt, "15",
     PassEnd::Success, "630Z"},
    {"a water cooler at its rows' border, belt 630Z, 3775 m3/h", [](Model& m) { WaterCoolerUnit(m, 2); }, 3775, 300, kBelt, "15",
     PassEnd::Success, "630Z"},
};

// The belt drive with `wheel` as the user picks it from the list of the
// unit's size, its catalogue data loaded for both circuits.
void PickBeltWheel(Model& m, const std::string& wheel)
{
    PropWindowState& p = m.view.props;
    p.Combo2.List.resize(4);
    p.Combo2.ListIndex = kBelt;
    const auto at = std::find(p.Combo1.List.begin(), p.Combo1.List.end(), wheel);
    ASSERT_NE(at, p.Combo1.List.end()) << wheel << " is no wheel of size " << int{m.unit.SizeNo};
    p.Combo1.ListIndex = static_cast<int>(at - p.Combo1.List.begin());
    for (const std::uint8_t side : {std::uint8_t{0}, std::uint8_t{1}}) {
        m.circuits.CurSide = side;
        FanChart(m);
    }
    m.circuits.CurSide = 0;
}

class SelectionPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(SelectionPasses, ShowOneStateOrNothing)
{
    const PassCase& c = GetParam();
    RangeWalk walk(0, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    Model& unit = walk.Composed();
    c.compose(unit);
    if (HasFatalFailure()) return;
    unit.view.settings.Text10 = c.coolerOutlet;
    unit.view.props.Combo2.List.resize(3);
    unit.view.props.Combo2.ListIndex = c.method;
    if (c.wheel) PickBeltWheel(unit, c.wheel);
    if (HasFatalFailure()) return;
    Model before = unit;
    for (std::size_t s = 0; s < 2; ++s) {
        EnterAirFlow(before, static_cast<int>(s), std::to_string(c.flow));
        EnterFreePressure(before, static_cast<int>(s), std::to_string(c.pressure));
    }
    DataCh(before, Invalidation::Recalculation);
    const std::string uncalculated = before.view.main.StatusBar1Panel[1];

    Model m = before;
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    const std::vector<std::string> texts = prompt.texts();
    if (c.end == PassEnd::Refused || (c.end == PassEnd::Either && !SelectionShown(m))) {
        EXPECT_FALSE(SelectionShown(m));
        EXPECT_EQ(LeftOverFault(m, uncalculated), "");
        return;
    }
    if (c.end == PassEnd::ElementProblem) {
        ASSERT_TRUE(ElementProblemShown(m)) << m.view.main.Label4;
        EXPECT_EQ(OneStateFault(m), "");
        EXPECT_EQ(Repeated(texts), "");
        return;
    }
    ASSERT_TRUE(ResultsValid(m)) << m.view.main.Label4 << (texts.empty() ? "" : ": " + texts.front());
    EXPECT_EQ(OneStateFault(m), "");
    EXPECT_EQ(test::range::SuccessFault(m), "");
    EXPECT_EQ(CoolerFault(m), "");
    EXPECT_EQ(ThrottlingFault(m, c.pressure), "");
    EXPECT_EQ(ThrottledCrossingFault(m), "");
    if (c.method == kBelt) {
        EXPECT_EQ(m.circuits.FanDes[0], 4);
        EXPECT_EQ(BeltDutyFault(m), "");
    }
    EXPECT_FALSE(AsksToChangeAnElement(texts)) << texts.front();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(treatment_texts::kCoolerOversized)), 0);
    EXPECT_EQ(Repeated(texts), "");
}

INSTANTIATE_TEST_SUITE_P(Units, SelectionPasses, ::testing::ValuesIn(kPassCases),
                         [](const testing::TestParamInfo<PassCase>& info) { return "Case" + std::to_string(info.index); });

// The designation an uncalculated unit shows.
std::string UncalculatedDesignation(Model m)
{
    DataCh(m, Invalidation::Recalculation);
    return m.view.main.StatusBar1Panel[1];
}

TEST(SelectionPassesRefused, AnExhaustWithoutAFanShowsNothingOfTheSupply)
{
    RangeWalk walk(0, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    Model m = walk.Unit();
    ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Upper, test::CatalogueKey(section::kFan)}}));
    // No variant of size 6 gives 1600 Pa at the exhaust's 10000 m3/h: the
    // strongest, the 710ZL at its largest speed, gives some 1230 Pa there.
    EnterFreePressure(m, 1, "1600");
    const std::string uncalculated = UncalculatedDesignation(m);
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    EXPECT_TRUE(test::range::NoVariantShown(m.view.main.Label4)) << m.view.main.Label4;
    EXPECT_EQ(LeftOverFault(m, uncalculated), "");
}

TEST(SelectionPassesRefused, ACompactExhaustWithoutAVariantShowsNothingOfTheSupplyPicked)
{
    Model m = test::CompactUnit({{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    EnterFreePressure(m, 1, "3000");
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
    PickVariantRow(m, prompt, 0, 1);
    EXPECT_TRUE(test::range::NoVariantShown(m.view.main.Label4)) << m.view.main.Label4;
    EXPECT_EQ(LeftOverFault(m, UncalculatedDesignation(m)), "");
    EXPECT_EQ(m.sections.Tables.MSFlexGrid3[0].Rows(), 1);
}

} // namespace
} // namespace qo
