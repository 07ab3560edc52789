// One unit under one set of settings shows one set of values, whatever ran
// before it. Units of every family, taken from the catalogue, are reached
// by several routes under the same final settings: composed under them and
// run; run under other settings, the settings changed and run again; run
// under other settings, the settings put back and run again; and the second
// route's unit saved, opened in a fresh start and run. Once with settings
// whose design conditions every coil meets and once with settings no heater
// or cooler of the sample catalogue meets (the problem state). Every value
// shown (the main window's boxes, status, lists and tables, every page of
// the properties window, the element values, the messages of the run and
// the data sheets' texts) is the same by every route.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/project/ProjectSteps.h"
#include "core/run/CatalogueSectionKinds.h"
#include "core/run/FamilyRuns.h"
#include "core/sheets/PrintedTexts.h"
#include "core/support/CatalogueAdding.h"
#include "inputs/MainInputs.h"
#include "model/SectionCodes.h"
#include "model/UnitFamily.h"
#include "properties/ElementPages.h"
#include "properties/PropChanged.h"
#include "properties/SectionTabs.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

using Changes = std::vector<std::pair<std::string_view, std::string>>;

// The design conditions the program starts with, as the settings window
// shows them.
const Changes kStartConditions{{"Text2", "-26"}, {"Text5", "20"}, {"Text7", "95"}, {"Text6", "70"},
                               {"Text11", "28.5"}, {"Text10", "20"}, {"Text13", "45"}};

// Conditions no heater or cooler of the sample catalogue meets: air heated
// from -40 degC to 50 degC on water 60/40, air cooled from 35 degC at 60 %
// to 14 degC.
const Changes kProblemConditions{{"Text2", "-40"}, {"Text5", "50"}, {"Text7", "60"}, {"Text6", "40"},
                                 {"Text11", "35"}, {"Text10", "14"}, {"Text13", "60"}};

// The flow deviations of the duct-line selections the program starts
// with, and narrower ones.
const Changes kStartDeviations{{"Text3", "40"}, {"Text4", "10"}};
const Changes kNarrowDeviations{{"Text3", "20"}, {"Text4", "20"}};

Changes Joined(Changes a, const Changes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every value the user can see of the unit, by name.
using Shown = std::map<std::string, std::string>;

// What the properties window shows on every page of every section, each
// page chosen as the user chooses it: the controls the page fills (on
// copies: the visit changes nothing shown elsewhere, and what a page does
// not fill stays hidden with the other pages).
void ListPages(test::ShownList& s, const Model& shown)
{
    Model m = shown;
    ScriptedPrompt prompt;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        SelectTab(m, prompt, i - 1);
        for (int k = 0; k < static_cast<int>(m.view.props.Combo7.List.size()); ++k) {
            Model page = m;
            ForEachPropControl(page.view.props, [](const std::string&, PropControl& c, PropRole) { c.Text.reset(); });
            page.view.props.Combo7.ListIndex = -1;
            SelectElement(page, k);
            const std::string where = "section " + std::to_string(i) + " page " + std::to_string(k) + " ";
            ForEachPropControl(page.view.props, [&](const std::string& name, const PropControl& c, PropRole) {
                if (c.Text) s.Text(where + name, *c.Text);
            });
        }
    }
}

void ListElements(test::ShownList& s, const Model& m)
{
    for (int e = 1; e <= kMaxElements; ++e) {
        const ElementValues v = TakeElement(m, e);
        const std::string name = "element " + std::to_string(e) + " ";
        s.Numbers(name + "T", std::array<float, 7>{v.T1, v.T2, v.Tw1, v.Tw2, v.I1, v.I2, v.Eff});
        s.Numbers(name + "B1 RH1 RH2 Rows", std::array<int, 4>{v.B1, v.RH1, v.RH2, v.Rows});
    }
}

void ListMainLists(test::ShownList& s, const MainWindowState& w)
{
    const std::pair<const char*, const ListState*> lists[] = {{"Combo1", &w.Combo1}, {"Combo2", &w.Combo2}, {"Combo3", &w.Combo3},
                                                              {"Combo4", &w.Combo4}, {"Combo5", &w.Combo5}, {"Combo6", &w.Combo6}};
    for (const auto& [name, list] : lists) {
        s.Texts(name, list->List);
        s.Number(std::string(name) + " index", list->ListIndex);
    }
}

Shown Flattened(const test::ShownList& s)
{
    Shown shown;
    for (const auto& [name, text] : s.shown) shown[name] = text;
    return shown;
}

// The main window's option lists, with the entries chosen.
Shown ListsOf(const Model& m)
{
    test::ShownList s;
    ListMainLists(s, m.view.main);
    return Flattened(s);
}

Shown ShownOf(const Model& m, const std::vector<std::string>& messages)
{
    test::ShownList s;
    s.Texts("message", messages);
    test::ListMainWindow(s, m);
    test::ListResultParts(s, m);
    ListMainLists(s, m.view.main);
    ListElements(s, m);
    ListPages(s, m);
    s.Texts("sheet", test::SheetTexts(m).texts);
    return Flattened(s);
}

// The names whose values differ, with both values.
std::string ShownDifferences(const Shown& a, const Shown& b)
{
    std::string found;
    int listed = 0;
    const auto note = [&](const std::string& name, const std::string& x, const std::string& y) {
        if (++listed <= 12) found += name + ": \"" + x + "\" / \"" + y + "\"\n";
    };
    for (const auto& [name, text] : a) {
        const auto other = b.find(name);
        if (other == b.end()) note(name, text, "(none)");
        else if (other->second != text) note(name, text, other->second);
    }
    for (const auto& [name, text] : b)
        if (a.find(name) == a.end()) note(name, "(none)", text);
    return found;
}

// The route shows what the unit composed under its settings shows.
void ExpectSame(const Shown& route, const Shown& fresh, const char* how)
{
    const std::string differences = ShownDifferences(route, fresh);
    if (!differences.empty()) ADD_FAILURE() << how << " (name: by the route / composed under the settings):\n" << differences;
}

// A coil of a sectional unit that failed keeps the row count it had before
// the run: its failure is no row count, and the designation names none for
// it. (A compact unit's heater chooses its rows from the air's demand
// before its water side is worked out, and keeps them when that fails.)
void ExpectFailuresLeaveTheRows(const Model& before, const Model& after)
{
    if (Family(after) != UnitFamily::Sectional) return;
    for (int e = 1; e <= kMaxElements; ++e)
        if (after.elements.CoilFlg[static_cast<std::size_t>(e)] != 0) {
            EXPECT_EQ(TakeElement(after, e).Rows, TakeElement(before, e).Rows) << "element " << e;
        }
}

// A unit of a family: how the family is chosen and the unit composed.
struct RouteUnit {
    std::string name;
    int entry; // the unit-family menu entry
    int shape; // the settings' duct shape
    std::function<bool(Model&, Prompt&)> compose; // false: the catalogue window adds nothing
    // The elements take the design conditions of the settings whenever they
    // change (sectional and compact units); a duct line's, mini unit's or
    // roof fan's elements keep those they were made with, so that another
    // unit is made under other conditions.
    bool followsConditions = false;
    // The duct shape and the edition of the detours' settings.
    int otherShape = shape;
    int edition = 0, otherEdition = 0;
};

// The settings a route ends under, or those of its detours.
struct RouteSettings {
    Changes boxes;
    int shape, edition;
};

// How the run of a unit by its first route ended.
enum class Outcome { Valid, Problem, Refused };

Outcome OutcomeOf(const Model& m)
{
    if (ResultsValid(m)) return Outcome::Valid;
    return ElementProblemShown(m) ? Outcome::Problem : Outcome::Refused;
}

class UnitRouteSteps : protected test::ProjectSteps {
protected:
    // The settings of a fresh start under them. (Every start makes the same
    // settings of its own: they are taken from the first.)
    static SettingsStore StoreOf(const RouteSettings& settings)
    {
        static const SettingsStore started = FreshStart(SettingsStore{}).view.settings;
        SettingsStore store = started;
        store.Combo1 = settings.shape;
        store.Combo2 = settings.edition;
        for (const auto& [box, text] : settings.boxes) *SettingsText(store, box) = text;
        return store;
    }

    // F2, the settings chosen, OK.
    void ChangeTo(Model& m, const RouteSettings& settings)
    {
        std::vector<std::pair<SettingsList, int>> lists{{SettingsList::Office, settings.edition}};
        if (settings.shape >= 0) lists.emplace_back(SettingsList::DuctShape, settings.shape);
        ChangeSettings(m, settings.boxes, lists);
    }

    // A fresh start under the settings with the unit composed in it; false
    // when it cannot be composed.
    bool Composed(Model& m, const SettingsStore& settings, const RouteUnit& unit)
    {
        m = FreshStart(settings);
        ScriptedPrompt prompt;
        if (mnuU_Click(m, prompt, unit.entry) != LoadResult::Ok) return false;
        m.view.info.Text3.clear();
        if (!unit.compose(m, prompt)) return false;
        // The unit is the user's work: the settings window asks before it
        // would put the duct line of its shape in its place.
        MarkUnitChanged(m);
        return true;
    }

    // F5 as the user runs; what the run left shown.
    static Shown Ran(Model& m)
    {
        ScriptedPrompt prompt;
        test::RunAsTheUserDoes(m, prompt);
        std::vector<std::string> messages;
        for (const PromptMessage& message : prompt.shown) messages.push_back(message.text);
        return ShownOf(m, messages);
    }

    // The unit reached by every route under the conditions `final`, the
    // detours under `other`; returns how the first route's run ended.
    Outcome ExpectOneUnitByEveryRoute(const RouteUnit& unit, const Changes& finalConditions, const Changes& otherConditions)
    {
        const RouteSettings final{finalConditions, unit.shape, unit.edition};
        const RouteSettings other{otherConditions, unit.otherShape, unit.otherEdition};
        const SettingsStore finalSettings = StoreOf(final), otherSettings = StoreOf(other);
        Model fresh;
        if (!Composed(fresh, finalSettings, unit)) return Outcome::Refused;
        const Model composed = fresh;
        const Shown expected = Ran(fresh);
        ExpectFailuresLeaveTheRows(composed, fresh);

        Model changed;
        EXPECT_TRUE(Composed(changed, otherSettings, unit));
        Ran(changed);
        ChangeTo(changed, final);
        ExpectSame(Ran(changed), expected, "run under other settings, the settings changed, run again");

        Model back;
        EXPECT_TRUE(Composed(back, finalSettings, unit));
        ChangeTo(back, other);
        Ran(back);
        ChangeTo(back, final);
        // Saved as the settings left it, before it runs again.
        Save(back, "kept");
        ExpectSame(ListsOf(OpenedInto(FreshStart(finalSettings), "kept")), ListsOf(back),
                   "the settings put back, saved, opened in a fresh start: the lists");
        ExpectSame(Ran(back), expected, "run under other settings, the settings put back, run again");

        Save(changed, "route");
        Model opened = OpenedInto(FreshStart(finalSettings), "route");
        ExpectSame(ListsOf(opened), ListsOf(changed), "saved, opened in a fresh start: the lists");
        ExpectSame(Ran(opened), expected, "saved, opened in a fresh start, run again");
        return OutcomeOf(fresh);
    }
};

constexpr int kSize8 = 2; // the entry of size 8 in the size list

// Size 8, 10000 m3/h at 300 Pa on each tier: the size the size check keeps.
bool AtDuty(Model& m)
{
    SelectUnitSize(m, kSize8);
    for (int side = 0; side <= m.sections.TwoTier; ++side) {
        EnterAirFlow(m, side, "10000");
        EnterFreePressure(m, side, "300");
    }
    return true;
}

// The start's unit (the fan V1) with the lower tier's filter F3 and the
// catalogue entry added.
std::function<bool(Model&, Prompt&)> FilterAndEntry(int code)
{
    return [code](Model& m, Prompt&) {
        using test::CatalogueKey;
        return test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, CatalogueKey(section::kFilterEU3)}})
            && test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, CatalogueKey(code)}}) && AtDuty(m);
    };
}

// The sections of one tier whose catalogue group holds a heater or a cooler.
const std::set<int> kCoilGroups{3, 4, 5, 13, 14};
constexpr int kHeaterAndCooler = 8;
constexpr int kRecovery = 42;
constexpr int kNoDuctShape = -1; // as the program starts
constexpr int kCompactEntry = 8;

// The sectional units of one tier with each catalogue section holding a
// coil, every `parts`-th from the `part`-th on.
std::vector<RouteUnit> OneTierUnits(std::size_t part, std::size_t parts)
{
    std::vector<RouteUnit> units;
    const std::vector<test::SectionKind> kinds = test::CatalogueSectionKinds("Qo", kCoilGroups);
    for (std::size_t k = part; k < kinds.size(); k += parts)
        units.push_back({"F3, section " + std::to_string(kinds[k].code) + " and V1", 0, kNoDuctShape, FilterAndEntry(kinds[k].code), true});
    return units;
}

std::vector<RouteUnit> TwoTierUnits()
{
    return {{"two tiers: heat recovery and K1", 0, kNoDuctShape,
             [](Model& m, Prompt&) {
                 return test::AddAsTheUserDoes(m, CatalogueTreeId::Both, test::CatalogueKey(kRecovery))
                     && test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(kHeaterAndCooler)}}) && AtDuty(m);
             },
             true}};
}

// A family's representative unit (test::FamilyUnits, by its menu entry).
std::vector<RouteUnit> RepresentativeUnit(int entry)
{
    for (const test::FamilyUnit& f : test::FamilyUnits()) {
        if (f.entry != entry) continue;
        const bool compact = entry == kCompactEntry;
        return {{f.name, f.entry, compact ? kNoDuctShape : f.shape,
                 [compose = f.compose](Model& m, Prompt& prompt) {
                     compose(m, prompt);
                     return true;
                 },
                 compact}};
    }
    return {};
}

// The family's representative unit under a duct shape and an edition of
// its own, the detours under others.
std::vector<RouteUnit> UnderShape(int entry, int shape, int otherShape, int edition, int otherEdition)
{
    std::vector<RouteUnit> units = RepresentativeUnit(entry);
    for (RouteUnit& unit : units) {
        unit.name += ", shapes " + std::to_string(shape) + "/" + std::to_string(otherShape) + ", editions " +
                     std::to_string(edition) + "/" + std::to_string(otherEdition);
        unit.shape = shape, unit.otherShape = otherShape, unit.edition = edition, unit.otherEdition = otherEdition;
    }
    return units;
}

// The units under an edition of their own, the detours too.
std::vector<RouteUnit> InEdition(std::vector<RouteUnit> units, int edition)
{
    for (RouteUnit& unit : units) unit.edition = unit.otherEdition = edition;
    return units;
}

// The walk's cases: the units of each, and whether they are to reach the
// problem state as well.
struct RouteCase {
    const char* name;
    std::function<std::vector<RouteUnit>()> units;
    bool problemReached;
};

const RouteCase kCases[] = {
    {"SectionalOneTierPart1", [] { return OneTierUnits(0, 3); }, true},
    {"SectionalOneTierPart2", [] { return OneTierUnits(1, 3); }, true},
    {"SectionalOneTierPart3", [] { return OneTierUnits(2, 3); }, true},
    {"SectionalTwoTiers", TwoTierUnits, true},
    {"Monoblock", [] { return RepresentativeUnit(1); }, false},
    {"MiniSupply", [] { return RepresentativeUnit(2); }, false},
    {"DuctLineBothShapes", [] { return RepresentativeUnit(3); }, true},
    {"RoofFan", [] { return RepresentativeUnit(4); }, false},
    // The second rectangular line in an edition that offers it.
    {"SecondRectangularLine", [] { return InEdition(RepresentativeUnit(6), 4); }, true},
    {"RoundLine", [] { return RepresentativeUnit(7); }, true},
    {"Compact", [] { return RepresentativeUnit(kCompactEntry); }, true},
    // The family option list of a duct line follows the duct shape and the
    // edition whichever way they came. (The second rectangular line under
    // the shape "both" is left out: saved while it shows a round variant, it
    // is stored as the round line, and the file keeps no more of it.)
    {"MonoblockRoundShape", [] { return UnderShape(1, 1, 0, 0, 0); }, false},
    {"MonoblockRoundShapeEdition3", [] { return UnderShape(1, 1, 0, 3, 3); }, false},
    {"DuctLineBothShapesEdition4", [] { return UnderShape(3, 2, 2, 4, 0); }, true},
    {"RectangularLineUnderRoundShape", [] { return UnderShape(3, 1, 0, 0, 0); }, true},
    {"RoundLineUnderRectangularShape", [] { return UnderShape(7, 0, 1, 0, 0); }, true},
};

class UnitRoutes : public ::testing::TestWithParam<int>, protected UnitRouteSteps {};
class UnitRoutesOfOneTier : public ::testing::Test, protected UnitRouteSteps {};

TEST_P(UnitRoutes, EveryRouteShowsTheSameUnit)
{
    const RouteCase& c = kCases[GetParam()];
    std::map<Outcome, int> outcomes;
    for (const RouteUnit& unit : c.units())
        for (const bool problem : {false, true}) {
            SCOPED_TRACE(unit.name + (problem ? ", problem settings" : ", start settings"));
            const Changes& conditions = problem ? kProblemConditions : kStartConditions;
            const Changes& otherConditions = problem ? kStartConditions : kProblemConditions;
            ++outcomes[ExpectOneUnitByEveryRoute(unit, Joined(conditions, kStartDeviations),
                                                 Joined(unit.followsConditions ? otherConditions : conditions, kNarrowDeviations))];
        }
    // A refusal never stands for a pass: the walk reached the states it is after.
    EXPECT_GT(outcomes[Outcome::Valid], 0);
    EXPECT_EQ(outcomes[Outcome::Problem] > 0, c.problemReached);
}

// The cooler of K1 asked on its page to cool air of 35 degC at 60 % to
// 14 degC, which it cannot.
void AskTooMuchOfTheCooler(Model& m)
{
    const int k1 = test::PositionOf(m, kHeaterAndCooler);
    ASSERT_NE(k1, 0);
    const std::uint8_t cooler = m.sections.ElmNo[static_cast<std::size_t>(k1)][2];
    m.sections.CurSec = static_cast<std::uint8_t>(k1);
    m.sections.SecChg[static_cast<std::size_t>(k1)] = 1; // the cooler's entry of the element list
    m.elements.ElmT1[cooler] = 35;
    m.elements.ElmT2[cooler] = 14;
    m.elements.ElmRH1[cooler] = 60;
    PropChanged(m);
}

// A unit saved after a run keeps in its file the rows its coils chose; a
// coil of the opened unit that fails at its next run has none, as the
// same coil of the unit never saved.
TEST_F(UnitRoutesOfOneTier, AnOpenedCoilThatFailsHasNoRowsOfItsFile)
{
    const RouteUnit unit{"F3, K1 and V1", 0, kNoDuctShape, FilterAndEntry(kHeaterAndCooler), true};
    const SettingsStore settings = StoreOf({Joined(kStartConditions, kStartDeviations), kNoDuctShape, 0});
    Model neverSaved;
    ASSERT_TRUE(Composed(neverSaved, settings, unit));
    Ran(neverSaved);
    ASSERT_TRUE(ResultsValid(neverSaved));
    Save(neverSaved, "rows");
    Model opened = OpenedInto(FreshStart(settings), "rows");
    AskTooMuchOfTheCooler(neverSaved);
    AskTooMuchOfTheCooler(opened);
    const Shown expected = Ran(neverSaved);
    ASSERT_TRUE(ElementProblemShown(neverSaved));
    ExpectSame(Ran(opened), expected, "opened, the cooler's page changed, run again");
}

INSTANTIATE_TEST_SUITE_P(Families, UnitRoutes, ::testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kCases[info.param].name); });

} // namespace
} // namespace qo
