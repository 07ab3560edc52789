// A sectional unit's fan meets the system it works in: the free pressure
// asked, taken to the flow delivered by the square of the flows, and the drop
// of every element at that flow. The unit loss and section drops shown are
// those a calculation at the flow shown gives, the fan's catalogued curve at
// its speed gives that system's pressure within one step of the selection's
// walk below the flow shown, and a direct-drive fan whose crossing lies
// within the deviations the settings allow is a variant at any free
// pressure, none included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/RunCalculate.h"
#include "catalogue/NewUnitWizard.h"
#include "core/run/RangePhysics.h"
#include "core/run/RangeWalk.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "treatment/Cooler.h"
#include "treatment/TreatmentTexts.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

using test::PointEnd;
using test::RangeWalk;

// The direct drive's walk steps 30 m3/h along the curve; the duty it finds
// lies at most that far past the crossing.
constexpr double kWalkStep = 30;

double Shown(const std::string& text) { return ParseNumber(text).value_or(std::nan("")); }

// The section drops a calculation at the flows shown gives, against those
// the section table and the unit loss box show; empty when they agree.
std::string ShownDropsFault(const Model& m, std::size_t s)
{
    Model fresh = m;
    ScriptedPrompt prompt;
    RunCalculate(fresh, prompt);
    const double loss = fresh.circuits.DPint[s];
    const double lossShown = Shown(m.view.main.Text9[s].Text);
    if (!(std::fabs(lossShown - loss) <= 0.5 + 1e-3))
        return "unit loss shown " + m.view.main.Text9[s].Text + " Pa, at the flow shown " + std::to_string(loss) + " Pa";
    if (m.sections.TwoTier != 0) return {};
    const GridContents& table = m.sections.Tables.MSFlexGrid1;
    for (int i = 1; i <= m.sections.NSec && i < table.Rows(); ++i) {
        const double drop = fresh.sections.SecDP[i];
        if (!(std::fabs(Shown(table.At(i, 7)) - drop) <= 0.05 + 1e-3))
            return "section " + std::to_string(i) + " shows " + table.At(i, 7) + " Pa, at the flow shown " + std::to_string(drop) + " Pa";
    }
    return {};
}

// The system of side s at flow L: the free pressure asked by the square of
// the flows, and the unit loss shown at the flow shown, taken to L the same way.
double SystemAt(const Model& m, std::size_t s, double L)
{
    const double toAsked = L / m.circuits.AirFlowIn[s], toShown = L / m.circuits.AirFlow[s];
    return m.circuits.FreeP[s] * toAsked * toAsked + Shown(m.view.main.Text9[s].Text) * toShown * toShown;
}

// What keeps the duty of side s from being where its fan meets the system.
std::string DutyFault(const Model& m, std::size_t s)
{
    const CircuitData& c = m.circuits;
    const std::optional<test::range::WheelCurve> curve = test::range::CataloguedCurve(m, c.FanMark[s]);
    if (!curve) return "fan " + c.FanMark[s] + " not in the catalogue";
    const double ratio = curve->speed / c.FanN[s];
    const auto fan = [&](double L) { return curve->Pressure(L * ratio) / ratio / ratio; };
    const double L = c.AirFlow[s], before = L - kWalkStep / ratio;
    const std::string duty = c.FanMark[s] + " at " + std::to_string(c.FanN[s]) + " rpm, " + std::to_string(L) + " m3/h: ";
    // Delivering the flow shown, or one step less, against the whole system.
    if (fan(before) < SystemAt(m, s, before))
        return duty + "the fan gives " + std::to_string(fan(before)) + " Pa a step below it, the system asks " +
               std::to_string(SystemAt(m, s, before)) + " Pa";
    // A direct drive without throttling works where the curves cross, not short of it.
    if (c.FanDes[s] == 2 && fan(L) > SystemAt(m, s, L) + 1)
        return duty + "the fan gives " + std::to_string(fan(L)) + " Pa where the system asks " + std::to_string(SystemAt(m, s, L)) + " Pa";
    return ShownDropsFault(m, s);
}

// How a case's run ends: in success, or with its freon cooler far too large
// for the cooling asked (the settings' outlet of 20 degC), a problem in that
// element with the selection shown.
enum class SystemEnd { Success, OversizedCooler };

struct SystemCase {
    friend void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.what; }
    const char* what;
    int edition;
    std::function<void(Model&)> compose;
    int sizeNo, flow, pressure;
    int method; // the fan-selection method: 0 frequency where needed, 2 direct drive
    SystemEnd end = SystemEnd::Success;
    int side = 0;
};

void Wizard(Model& m, bool heater, bool cooler, bool freon, bool combined, int sizeIndex)
{
    WizardInputs in;
    in.flow = "5000";
    in.pressure = "300";
    in.sizeIndex = sizeIndex;
    in.choices.filter = !freon;
    in.choices.heater = heater;
    in.choices.cooler = cooler;
    in.choices.freonCooler = freon;
    ScriptedPrompt prompt;
    prompt.answers.push_back(combined ? PromptAnswer::Yes : PromptAnswer::No);
    ApplyNewUnit(m, prompt, in);
}

// Filter, heater, water cooler, fan; two tiers: a filter and a fan above.
void Coils(Model& m, int sizeIndex) { Wizard(m, true, true, false, false, sizeIndex); }
void TwoTiers(Model& m, int sizeIndex)
{
    Coils(m, sizeIndex);
    test::AddExhaustTier(m, "5000", "300");
}
// The freon cooler alone before the fan; heater and freon cooler in one section.
void FreonCooler(Model& m, int sizeIndex) { Wizard(m, false, true, true, false, sizeIndex); }
void HeaterFreonCooler(Model& m, int sizeIndex) { Wizard(m, true, true, true, true, sizeIndex); }
// The family's unit, its fan alone.
void FanOnly(Model& m, int sizeIndex) { SelectUnitSize(m, sizeIndex); }
// The family's unit with section `code` of the catalogue window's lower
// tree, the fan moved behind it.
void FanBehind(Model& m, int sizeIndex, int code)
{
    FanOnly(m, sizeIndex);
    test::PutBeforeTheFan(m, code);
}

// Size list entries 0..3: sizes 6, 7, 8, 12.
const SystemCase kSystemCases[] = {
    // The crossing of the 450Z at 2850 rpm lies 7.6 % above 8172 m3/h.
    {"coils, 0 Pa, direct", 0, [](Model& m) { Coils(m, 1); }, 7, 8172, 0, 2},
    {"coils, 0 Pa", 0, [](Model& m) { Coils(m, 1); }, 7, 8172, 0, 0},
    {"coils, 10 Pa", 0, [](Model& m) { Coils(m, 1); }, 7, 8172, 10, 0},
    {"coils, 30 Pa, direct", 0, [](Model& m) { Coils(m, 1); }, 7, 8172, 30, 2},
    {"coils, 0 Pa, smaller flow", 0, [](Model& m) { Coils(m, 1); }, 7, 5836, 0, 0},
    {"coils, 10 Pa, smaller flow, direct", 0, [](Model& m) { Coils(m, 1); }, 7, 5836, 10, 2},
    {"coils, size 6, 0 Pa", 0, [](Model& m) { Coils(m, 0); }, 6, 5356, 0, 0},
    {"two tiers, exhaust, 30 Pa", 0, [](Model& m) { TwoTiers(m, 0); }, 6, 6748, 30, 0, SystemEnd::Success, 1},
    // The crossing lies 4.7 % below the flow, within the 5 % allowed.
    {"fan alone, 180 Pa", 0, [](Model& m) { FanOnly(m, 1); }, 7, 6420, 180, 0},
    // The freon cooler is far too large at the flow asked, and so has no rows
    // and no drop when the fan is first chosen.
    {"freon cooler, edition 0", 0, [](Model& m) { FreonCooler(m, 3); }, 12, 6500, 500, 0},
    {"freon cooler, edition 3", 3, [](Model& m) { FreonCooler(m, 3); }, 12, 6500, 500, 0},
    {"freon cooler, edition 4", 4, [](Model& m) { FreonCooler(m, 3); }, 12, 6500, 500, 0},
    {"freon cooler, edition 5", 5, [](Model& m) { FreonCooler(m, 3); }, 12, 6500, 500, 0},
    {"the catalogue's freon cooler, size 12", 0, [](Model& m) { FanBehind(m, 3, section::kFreonCooler); }, 12, 6500, 500, 0},
    {"filter, heater, freon cooler, size 8", 0, [](Model& m) { FanBehind(m, 2, 33); }, 8, 5000, 200, 0, SystemEnd::OversizedCooler},
    // The 630Z at 1450 rpm meets the system near 6580 m3/h, where the freon
    // cooler of the F5 section works with 3 rows.
    {"filter F5, heater, freon cooler, size 12", 0, [](Model& m) { FanBehind(m, 3, 35); }, 12, 6500, 480, 0},
    {"heater and freon cooler, size 8", 0, [](Model& m) { HeaterFreonCooler(m, 2); }, 8, 5000, 200, 0, SystemEnd::OversizedCooler},
    {"heater and freon cooler, size 7", 0, [](Model& m) { HeaterFreonCooler(m, 1); }, 7, 4000, 300, 0, SystemEnd::OversizedCooler},
    // At 500 Pa the bag filter's drop leaves that crossing near 6500 m3/h,
    // where the cooler is still far too large.
    {"filter F5, heater, freon cooler, size 12, 500 Pa", 0, [](Model& m) { FanBehind(m, 3, 35); }, 12, 6500, 500, 0,
     SystemEnd::OversizedCooler},
};


class SectionalSystemDuty : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SectionalSystemDuty, TheFanMeetsTheFreePressureAndEveryElementsDropAtTheFlowShown)
{
    const SystemCase& c = GetParam();
    RangeWalk walk(0, c.edition, 0);
    ASSERT_TRUE(walk.Loaded());
    c.compose(walk.Composed());
    ASSERT_EQ(walk.Unit().unit.SizeNo, c.sizeNo);
    walk.Composed().view.props.Combo2.List.resize(3);
    walk.Composed().view.props.Combo2.ListIndex = c.method;
    Model m;
    std::vector<std::string> told;
    const test::PointRun run = walk.Run({c.flow, c.pressure, -1}, &m, &told);
    const std::size_t s = static_cast<std::size_t>(c.side);
    if (c.end == SystemEnd::OversizedCooler) {
        // The cooler is told far too large once, as the element with the
        // problem; the fan shown meets the system of the drops shown.
        ASSERT_EQ(run.end, PointEnd::UnitMessage) << run.why;
        EXPECT_TRUE(ElementProblemShown(m));
        EXPECT_EQ(std::count(told.begin(), told.end(), std::string(treatment_texts::kCoolerOversized)), 1);
        const int cooler = m.run.ProblemPos();
        ASSERT_GE(cooler, 1);
        EXPECT_TRUE(IsFreonCooler(m.sections.SecType[static_cast<std::size_t>(cooler)])) << "section " << cooler;
        EXPECT_EQ(DutyFault(m, s), "");
        return;
    }
    ASSERT_EQ(run.end, PointEnd::Success) << run.why;
    if (c.method == 2) {
        EXPECT_EQ(m.circuits.FanDes[s], 2) << "a direct drive without throttling";
    }
    EXPECT_EQ(DutyFault(m, s), "");
}

INSTANTIATE_TEST_SUITE_P(Units, SectionalSystemDuty, ::testing::ValuesIn(kSystemCases),
                         [](const testing::TestParamInfo<SystemCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace qo
