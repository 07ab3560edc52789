// The numbers the windows show for the air treatment agree with physics, as
// a user with a calculator beside the program would check them, read from
// what the windows (and the duct-line sheet) show:
// - a coil's capacity is what its water carries: water flow x water density
//   x 4.19 x the water's temperature change / 3600, within 2 %;
// - a heater's capacity is what the air takes: air density x air flow x
//   1.005 x the air's temperature rise, within 2 %; a cooler's covers at
//   least the sensible heat of the air it cools;
// - a heat recovery passes what the supply air gains: supply density x
//   supply flow x 1.005 x the supply air's rise, within 1 %.
// Each allowance also covers the places to which the numbers are shown. The
// densities are the air's as an ideal gas at the outlet temperature, and the
// water's as the family takes it. The cases are the catalogue's: each
// sectional, compact and duct-line kind of section that holds a water coil
// or a heat recovery, at several flows and conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "channel/RaschTeplo.h"
#include "core/channel/ChannelFixture.h"
#include "core/properties/ElementPageWalk.h"
#include "core/run/CatalogueSectionKinds.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "model/ElementResultsState.h"
#include "model/RunResults.h"
#include "numbers/Numbers.h"
#include "platform/RecordingCanvas.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "sheets/ChannelSheetWindows.h"
#include "sheets/ThermalBlock.h"
#include "unit/AirFlowEntry.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

constexpr double kAirHeat = 1.005;   // kJ/(kg K)
constexpr double kWaterHeat = 4.19;  // kJ/(kg K)
constexpr double kHeatingWater = 972, kCompactHeatingWater = 960, kChilledWater = 998; // kg/m3

// Air at 101.325 kPa as an ideal gas, kg/m3.
double AirDensity(double t) { return 101325 / (287.05 * (t + 273.15)); }

double NumberShown(const std::string& shown)
{
    const std::optional<double> v = ParseNumber(shown);
    EXPECT_TRUE(v.has_value()) << "\"" << shown << "\" is no number";
    return v.value_or(NAN);
}

// A coil as its page shows it: air and water temperatures, capacity (kW,
// to 0.1) and water flow (m3/h, to 0.01), with the air flow of its side.
struct ShownCoil {
    std::string what;
    bool heater;
    double t1, t2, tw1, tw2, Q, G, L;
};

void ExpectPhysics(const ShownCoil& c, double waterDensity)
{
    SCOPED_TRACE(c.what);
    const double waterPerKw = waterDensity * kWaterHeat * std::abs(c.tw1 - c.tw2) / 3600; // kW per m3/h
    const double carried = c.G * waterPerKw;
    EXPECT_NEAR(c.Q, carried, 0.02 * carried + 0.05 + 0.005 * waterPerKw) << "the water carries " << carried << " kW";
    const double sensible = AirDensity(c.t2) * c.L / 3600 * kAirHeat * std::abs(c.t2 - c.t1);
    if (c.heater) {
        EXPECT_NEAR(c.Q, sensible, 0.02 * sensible + 0.05) << "the air takes " << sensible << " kW";
    } else {
        EXPECT_GE(c.Q, 0.98 * sensible - 0.05) << "the air gives " << sensible << " kW sensible heat";
    }
}

// A heat recovery as its page shows it: outdoor air in, supply air out,
// the heat passed (kW, to 0.1), with the supply flow.
void ExpectRecoveryPhysics(const std::string& what, double t1, double t2, double Q, double supplyFlow)
{
    SCOPED_TRACE(what);
    const double gained = AirDensity(t2) * supplyFlow / 3600 * kAirHeat * (t2 - t1);
    EXPECT_GT(t2, t1);
    EXPECT_NEAR(Q, gained, 0.01 * gained + 0.05) << "the supply air gains " << gained << " kW";
}

// The air a coil is asked for and its water; the cooler's inlet humidity.
struct Demand {
    float t1, t2, tw1, tw2;
    std::uint8_t rh1 = 50;
};

// Every water or refrigerant coil of the unit asked for its kind's demand
// on its page: heaters ("N"), water coolers ("C1") and freon coolers ("C2").
struct Demands {
    Demand heater, waterCooler, freonCooler;
};

void AskEveryCoil(Model& m, const Demands& demands)
{
    SectionList& s = m.sections;
    for (std::size_t i = 1; i <= s.NSec; ++i)
        for (std::size_t slot = 1; slot <= 3; ++slot) {
            const std::uint8_t e = s.ElmNo[i][slot];
            const std::string& name = s.ElmName[i][slot];
            if (e == 0 || name.empty() || (name[0] != 'N' && name[0] != 'C')) continue;
            const Demand& d = name[0] == 'N' ? demands.heater : name == "C2" ? demands.freonCooler : demands.waterCooler;
            s.ElmUser[i][slot] = 1;
            ElementData& el = m.elements;
            el.ElmT1[e] = d.t1, el.ElmT2[e] = d.t2, el.ElmTw1[e] = d.tw1, el.ElmTw2[e] = d.tw2, el.ElmRH1[e] = d.rh1;
        }
}

// The run (F5), the first supply variant picked where the run waits for it.
void RunToResults(Model& m, ScriptedPrompt& prompt)
{
    RunOutcome outcome = mnuRun_Click(m, prompt);
    if (outcome == RunOutcome::AwaitingSupplyPick) outcome = PickVariantRow(m, prompt, 0, 1);
    ASSERT_NE(outcome, RunOutcome::Stopped) << testing::PrintToString(prompt.texts());
    ASSERT_TRUE(ResultsValid(m)) << m.view.main.Label4 << testing::PrintToString(prompt.texts());
}

// The pages of the properties window.
enum PropPage { kFanPropPage = 0, kHeaterPropPage = 2, kCoolerPropPage = 3, kRecoveryPropPage = 6 };

bool PageShown(const PropWindowState& p, PropPage page) { return p.Frame1[page].Visible.value_or(false); }

// What the element pages of the properties window show after a run.
struct ShownPages {
    double flow[2] = {0, 0}; // the working flow of each side, from its fan page
    std::vector<ShownCoil> coils;
    struct Recovery {
        std::string what;
        double t1, t2, Q;
    };
    std::vector<Recovery> recoveries;
    // A page's supply face velocity (m/s, to 0.1) with its side and the
    // element it is worked out for.
    struct Velocity {
        std::string what, element;
        int side;
        double v;
    };
    std::vector<Velocity> velocities;
};

// The pages of the unit, every element with the flow its side's elements
// work at: the one its fan page shows, in every family.
ShownPages ReadPages(Model& m, Prompt& prompt, const std::string& what)
{
    ShownPages shown;
    std::vector<int> coilSides;
    test::ForEveryElementPage(m, prompt, [&](std::uint8_t sec, int slot) {
        const PropWindowState& p = m.view.props;
        const int side = m.sections.SecSide[sec] & 1;
        const std::string here = what + ", section " + std::to_string(sec) + " slot " + std::to_string(slot);
        if (PageShown(p, kFanPropPage)) shown.flow[side] = NumberShown(p.Label51.Shown());
        // A coil without results (a freon cooler has no water) is no case.
        if (PageShown(p, kHeaterPropPage) && !p.Label21.Shown().empty()) {
            shown.coils.push_back({here + " heater", true, NumberShown(p.Text2[0].Shown()), NumberShown(p.Text2[1].Shown()),
                                   NumberShown(p.Text5[0].Shown()), NumberShown(p.Text5[1].Shown()), NumberShown(p.Text3.Shown()),
                                   NumberShown(p.Label21.Shown()), 0});
            coilSides.push_back(side);
        }
        if (PageShown(p, kCoolerPropPage) && !p.Label41.Shown().empty() && NumberShown(p.Label41.Shown()) > 0) {
            shown.coils.push_back({here + " cooler", false, NumberShown(p.Text8[0].Shown()), NumberShown(p.Text8[1].Shown()),
                                   NumberShown(p.Text7[0].Shown()), NumberShown(p.Text7[1].Shown()), NumberShown(p.Text1.Shown()),
                                   NumberShown(p.Label41.Shown()), 0});
            coilSides.push_back(side);
        }
        const bool treats = PageShown(p, kHeaterPropPage) || PageShown(p, kCoolerPropPage) || PageShown(p, kRecoveryPropPage);
        if (treats && !p.Label12.Shown().empty())
            shown.velocities.push_back({here + " velocity", m.sections.ElmName[sec][static_cast<std::size_t>(slot + 1)],
                                        m.sections.SecTier[sec] == 2 ? 0 : side, NumberShown(p.Label12.Shown())});
        if (PageShown(p, kRecoveryPropPage) && !p.Label62.Shown().empty())
            shown.recoveries.push_back({here + " heat recovery", NumberShown(p.Text16.Shown()), NumberShown(p.Label27.Shown()),
                                        NumberShown(p.Label62.Shown())});
    });
    for (std::size_t k = 0; k < shown.coils.size(); ++k) shown.coils[k].L = shown.flow[coilSides[k]];
    return shown;
}

// Heaters on 95/70 and 130/70 water, water coolers on 7/12 water, freon
// coolers asked for as much as they are made for.
const Demands kDemands[] = {{{-28, 18, 95, 70}, {28, 22, 7, 12, 50}, {28, 16, 7, 12, 50}},
                            {{-10, 25, 130, 70}, {32, 24, 7, 12, 45}, {32, 20, 7, 12, 60}}};

// Whether the section at `position` holds a water heater ("N1") or a water
// cooler ("C1"); a freon cooler and an electric heater carry no water.
bool HoldsWaterCoil(const Model& m, int position)
{
    for (std::size_t slot = 1; slot <= 3; ++slot) {
        const std::string& name = m.sections.ElmName[static_cast<std::size_t>(position)][slot];
        if (name == "N1" || name == "C1") return true;
    }
    return false;
}

// A kind of section of the catalogue by its code.
std::string RecoveryOrCoilKindName(const ::testing::TestParamInfo<test::SectionKind>& info)
{
    return "Code" + std::to_string(info.param.code);
}

// A sectional page's face velocity is the flow of its side through the free
// area of its element in the size the main window shows ("DOZ12": 12).
void ExpectSectionalVelocities(const Model& m, const ShownPages& shown)
{
    const std::string sizeName = m.view.main.Combo2.SelectedText();
    const int size = std::stoi(sizeName.substr(sizeName.find_first_of("0123456789")));
    for (const ShownPages::Velocity& v : shown.velocities) {
        const double area = test::CatalogueFreeArea(v.element, size);
        ASSERT_GT(area, 0) << v.what << " " << v.element;
        EXPECT_NEAR(v.v, shown.flow[v.side] / 3600 / area, 0.051) << v.what << " " << v.element << " of size " << size;
    }
}

// Each coil of the unit asked for the demands, after the run, against
// physics with the family's heating water; the number of coils checked.
int CheckCoils(Model& m, const Demands& demands, const std::string& what, double heatingWater)
{
    AskEveryCoil(m, demands);
    ScriptedPrompt prompt;
    RunToResults(m, prompt);
    if (testing::Test::HasFatalFailure()) return 0;
    const ShownPages shown = ReadPages(m, prompt, what);
    for (const ShownCoil& c : shown.coils) ExpectPhysics(c, c.heater ? heatingWater : kChilledWater);
    if (Family(m) == UnitFamily::Sectional) ExpectSectionalVelocities(m, shown);
    return static_cast<int>(shown.coils.size());
}

// The unit `made` for each flow, asked for each demand: its coils against
// physics, at least one of them, unless the kind holds no water coil.
template <typename Made>
void CheckCoilsAtFlows(std::initializer_list<const char*> flows, int code, const Made& made, double heatingWater)
{
    int coils = 0;
    for (const char* flow : flows)
        for (std::size_t k = 0; k < std::size(kDemands); ++k) {
            Model m = made(flow);
            if (!HoldsWaterCoil(m, test::PositionOf(m, code))) GTEST_SKIP() << "no water coil";
            coils += CheckCoils(m, kDemands[k], std::string(flow) + " m3/h, demand " + std::to_string(k), heatingWater);
            if (testing::Test::HasFatalFailure()) return;
        }
    EXPECT_GT(coils, 0);
}

// The heat recovery of code `code` taking -28 degC outdoor air against
// 20 degC exhaust at 40 %, after the run, against physics.
void CheckRecovery(Model& m, int code, const std::string& what)
{
    const std::size_t position = static_cast<std::size_t>(test::PositionOf(m, code));
    const std::uint8_t e = m.sections.ElmNo[position][1];
    m.sections.ElmUser[position][1] = 1;
    m.elements.ElmT1[e] = -28, m.elements.ElmT2[e] = 20, m.elements.ElmRH2[e] = 40;
    ScriptedPrompt prompt;
    RunToResults(m, prompt);
    if (testing::Test::HasFatalFailure()) return;
    const ShownPages shown = ReadPages(m, prompt, what);
    ASSERT_EQ(shown.recoveries.size(), 1u) << what;
    const ShownPages::Recovery& r = shown.recoveries[0];
    ExpectRecoveryPhysics(r.what, r.t1, r.t2, r.Q, shown.flow[0]);
    if (Family(m) == UnitFamily::Sectional) ExpectSectionalVelocities(m, shown);
}

// --- Sectional units ---

// The sections of one tier holding a water coil: the filter-heater-fan
// blocks, heater and cooler, coolers, heaters, filter and heater, filter,
// heater and cooler.
const std::set<int> kSectionalCoilGroups{1, 3, 4, 5, 13, 14};
constexpr int kRecoveryGroup = 15;
constexpr int kRecuperatorWithoutChain = 54; // no calculation of its own

class ShownSectionalCoils : public ::testing::TestWithParam<test::SectionKind> {};

// The family's unit with the kind added, at two flows and two demands.
TEST_P(ShownSectionalCoils, CapacitiesAgreeWithWaterAndAir)
{
    const auto made = [](const char* flow) {
        Model m = test::SectionalFamilyUnit(flow, "");
        EXPECT_TRUE(test::AddAsTheUserDoes(m, CatalogueTreeId::Lower, test::CatalogueKey(GetParam().code)));
        return m;
    };
    CheckCoilsAtFlows({"6000", "9000"}, GetParam().code, made, kHeatingWater);
}

INSTANTIATE_TEST_SUITE_P(CatalogueKinds, ShownSectionalCoils,
                         ::testing::ValuesIn(test::CatalogueSectionKinds("Qo", kSectionalCoilGroups)), RecoveryOrCoilKindName);

class ShownSectionalRecovery : public ::testing::TestWithParam<test::SectionKind> {};

// Equal flows, and a supply larger and smaller than the exhaust.
TEST_P(ShownSectionalRecovery, HeatIsWhatTheSupplyAirGains)
{
    if (GetParam().code == kRecuperatorWithoutChain) GTEST_SKIP() << "no calculation of section " << GetParam().code;
    for (const auto& [supply, exhaust] : {std::pair{"7000", "7000"}, std::pair{"7500", "7000"}, std::pair{"6000", "7500"}}) {
        const std::string what = std::string(supply) + " / " + exhaust + " m3/h";
        Model m = test::SectionalFamilyUnit(supply, exhaust);
        ASSERT_TRUE(test::AddAsTheUserDoes(m, CatalogueTreeId::Both, test::CatalogueKey(GetParam().code)));
        CheckRecovery(m, GetParam().code, what);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(CatalogueKinds, ShownSectionalRecovery,
                         ::testing::ValuesIn(test::CatalogueSectionKinds("Qo", {kRecoveryGroup})), RecoveryOrCoilKindName);

// --- Compact units ---

// The compact sections holding a water coil: the filter-heater-fan block,
// coolers and heaters.
const std::set<int> kCompactCoilGroups{1, 4, 5};
constexpr int kCompactFanBlockGroup = 1;

// The kind between a filter and a fan on the supply stream; a block with
// its own fan alone.
Model CompactWith(const test::SectionKind& kind, const char* flow)
{
    if (kind.group == kCompactFanBlockGroup) return test::CompactUnit({{kind.code, 0, 0}}, flow);
    return test::CompactUnit({{3, 0, 0}, {kind.code, 0, 1}, {13, 0, 2}}, flow);
}

class ShownCompactCoils : public ::testing::TestWithParam<test::SectionKind> {};

TEST_P(ShownCompactCoils, CapacitiesAgreeWithWaterAndAir)
{
    const auto made = [](const char* flow) { return CompactWith(GetParam(), flow); };
    CheckCoilsAtFlows({"1000", "2500"}, GetParam().code, made, kCompactHeatingWater);
}

INSTANTIATE_TEST_SUITE_P(CatalogueKinds, ShownCompactCoils,
                         ::testing::ValuesIn(test::CatalogueSectionKinds("JXO", kCompactCoilGroups)), RecoveryOrCoilKindName);

class ShownCompactRecovery : public ::testing::TestWithParam<test::SectionKind> {};

// The recovery across both streams, a filter before it on each, the supply
// heater and fan after it; equal flows, and supplies larger than the
// exhaust (an exhaust larger than the supply has no variant in the sample).
TEST_P(ShownCompactRecovery, HeatIsWhatTheSupplyAirGains)
{
    for (const auto& [supply, exhaust] : {std::pair{"3000", "3000"}, std::pair{"3000", "2100"}, std::pair{"3000", "2500"}}) {
        const std::string what = std::string(supply) + " / " + exhaust + " m3/h";
        Model m = test::CompactUnit({{3, 0, 0}, {GetParam().code, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}}, supply);
        EnterAirFlow(m, 1, exhaust);
        CheckRecovery(m, GetParam().code, what);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(CatalogueKinds, ShownCompactRecovery,
                         ::testing::ValuesIn(test::CatalogueSectionKinds("JXO", {kRecoveryGroup})), RecoveryOrCoilKindName);

// --- Duct lines ---

// A duct-line family's default line, in the settings' rectangular ducts or
// round ones, with a damper, a filter, a heater and a cooler picked.
Model DuctLineWithCoils(int family, const char* flow)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = family == 7 ? 1 : 0;
    StartProg(m);
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
    test::AddPickedKinds(m, prompt, {kDamperKind, kFilterKind, kHeaterKind, kCoolerKind});
    EnterAirFlow(m, 0, flow);
    return m;
}

// The position of every water heater and cooler of the line (the freon one
// too when `freon`).
std::vector<int> CoilPositions(const Model& m)
{
    std::vector<int> coils;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == duct::kHeater || m.sections.SecType[i] == duct::kCooler) coils.push_back(i);
    return coils;
}

// The element results window of each coil, as the results command shows it.
std::vector<ShownCoil> ResultsWindows(Model& m, const std::string& what)
{
    std::vector<ShownCoil> shown;
    for (int i : CoilPositions(m)) {
        ScriptedPrompt prompt;
        m.sections.CurSec = static_cast<std::uint8_t>(i);
        RaschTeplo(m, prompt);
        const ElementResultsState& w = frmRasch(m);
        if (!w.Frame2.Visible) continue; // no water
        shown.push_back({what + ", window of element " + std::to_string(i), m.sections.SecType[i] == duct::kHeater,
                         NumberShown(w.Label8.Caption), NumberShown(w.Label11.Caption), NumberShown(w.Label13.Caption),
                         NumberShown(w.Label14.Caption), NumberShown(w.Label16.Caption), NumberShown(w.Label21.Caption),
                         NumberShown(w.Label19.Caption)});
    }
    return shown;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The water coils of the sheet's thermal block: each group from its title
// ("2. ...") on, its values after their captions.
std::vector<ShownCoil> SheetGroups(Model& m, const std::string& what)
{
    RecordingCanvas canvas{20000, 20000};
    OnePageSheetWriter out{canvas, 0};
    ScriptedPrompt prompt;
    ModelSheetWindows windows;
    PrintTTX(m, out, windows);
    const std::vector<std::string> texts = canvas.Texts();
    std::vector<ShownCoil> shown;
    const auto at = [&](std::size_t k) { return k < texts.size() ? NumberShown(Trimmed(texts[k])) : NAN; };
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::string& text = texts[k];
        if (text.find(". Водяной") != std::string::npos) {
            shown.push_back({what + ", sheet group " + text, text.find("нагреватель") != std::string::npos, 0, 0, 0, 0, 0, 0, 0});
            continue;
        }
        if (shown.empty()) continue;
        ShownCoil& c = shown.back();
        if (text == "tвх ") c.t1 = at(k + 1), c.tw1 = at(k + 2);
        if (text == "tвых ") c.t2 = at(k + 1), c.tw2 = at(k + 2);
        if (text.rfind("Мощность ", 0) == 0) c.Q = at(k + 1);
        if (text == "Расход, м3/ч ") c.L = at(k + 1), c.G = at(k + 2);
    }
    return shown;
}

// The duct-line family (its menu entry).
class ShownDuctLineCoils : public ::testing::TestWithParam<int> {};

// The flows of a user's check, at the coils' own demands and at the
// heaters' and coolers' second demand: the window and the sheet.
TEST_P(ShownDuctLineCoils, CapacitiesAgreeWithWaterAndAirOnScreenAndSheet)
{
    int coils = 0;
    for (const char* flow : {"800", "1000", "1500"})
        for (bool ownDemand : {true, false}) {
            const std::string what = std::string(flow) + (ownDemand ? " m3/h" : " m3/h, second demand");
            Model m = DuctLineWithCoils(GetParam(), flow);
            if (!ownDemand) AskEveryCoil(m, kDemands[1]);
            ScriptedPrompt prompt;
            RunToResults(m, prompt);
            if (HasFatalFailure()) return;
            const std::vector<ShownCoil> window = ResultsWindows(m, what), sheet = SheetGroups(m, what);
            EXPECT_EQ(sheet.size(), window.size()) << what;
            for (const auto* shown : {&window, &sheet})
                for (const ShownCoil& c : *shown) ExpectPhysics(c, c.heater ? kCompactHeatingWater : kChilledWater);
            coils += static_cast<int>(window.size());
        }
    EXPECT_GE(coils, 12);
}

// Rectangular, second rectangular and round lines.
INSTANTIATE_TEST_SUITE_P(Families, ShownDuctLineCoils, ::testing::Values(3, 6, 7));

} // namespace
} // namespace qo
