#pragma once
// What holds of a unit after every step a user takes, whatever the steps
// were: its sections lie on their tiers end to end, the length shown is
// theirs, and what the window shows of a run is that run's own. Each check
// returns what is wrong, empty when nothing is.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/run/RangePhysics.h"
#include "core/run/RangeWalk.h"
#include "model/Model.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "model/SectionCodes.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/SectionElements.h"
#include "project/NameUst.h"
#include "project/ProjectFile.h"
#include "project/StatusUnit.h"
#include "unit/Designation.h"
#include "unit/ElementComposition.h"
#include "unit/OpenedUnitName.h"
#include "unit/StatusFamily.h"

namespace qo::test::walk {

// Whether the unit is one whose sections lie on tiers (a sectional or a
// compact unit) and holds any.
inline bool HasTiers(const Model& m)
{
    const UnitFamily f = Family(m);
    return (f == UnitFamily::Sectional || f == UnitFamily::Compact) && m.sections.NSec > 0;
}

// The positions standing on tier t (a section spanning both on either),
// left to right; of equal starts the earlier position first.
inline std::vector<int> TierFromLeft(const Model& m, int t)
{
    std::vector<int> tier;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int own = m.sections.SecTier[static_cast<std::size_t>(i)];
        if (own == t || own == 2) tier.push_back(i);
    }
    std::stable_sort(tier.begin(), tier.end(), [&m](int a, int b) {
        return m.sections.SecX1[static_cast<std::size_t>(a)] < m.sections.SecX1[static_cast<std::size_t>(b)];
    });
    return tier;
}

// The codes of each tier's sections, left to right: the unit's order as the
// drawing, the table and the designation read it.
inline std::vector<std::vector<int>> OrderOnTiers(const Model& m)
{
    std::vector<std::vector<int>> order(2);
    if (!HasTiers(m)) return order;
    for (int t = 0; t < 2; ++t)
        for (int i : TierFromLeft(m, t)) order[static_cast<std::size_t>(t)].push_back(m.sections.SecType[static_cast<std::size_t>(i)]);
    return order;
}

inline std::string PositionText(const Model& m, int i)
{
    const auto at = static_cast<std::size_t>(i);
    return "section " + std::to_string(i) + " (code " + std::to_string(m.sections.SecType[at]) + ", " +
           std::to_string(static_cast<int>(m.sections.SecX1[at])) + ".." + std::to_string(static_cast<int>(m.sections.SecX2[at])) +
           " mm)";
}

// The length section i has in the catalogue at the unit's size, mm; none
// when the unit is no sectional one or the catalogue has no such row. A
// compact unit's lengths come from its variant's tables.
inline std::optional<float> CatalogueLength(const Model& m, int i)
{
    if (Family(m) != UnitFamily::Sectional) return std::nullopt;
    std::optional<float> length;
    ForEachSectionRow(m.catalogue.RsSec.get(), m.sections.SecType[static_cast<std::size_t>(i)], m.unit.SizeNo,
                      [&](const Recordset& r) { length = static_cast<float>(FieldNumber(r, section_column::kLength)); });
    return length;
}

// Whether section i stands as long as the catalogue makes it (a fan section
// a run lengthened for its fan: no shorter).
inline std::string LengthFault(const Model& m, int i)
{
    const auto at = static_cast<std::size_t>(i);
    const float shown = m.sections.SecX2[at] - m.sections.SecX1[at];
    const std::optional<float> catalogue = CatalogueLength(m, i);
    const float own = catalogue.value_or(m.sections.SecL[at]);
    const bool lengthened = section::kFanCodes.Contains(m.sections.SecType[at]) && shown > own;
    if (!lengthened && std::fabs(shown - own) > 0.5f)
        return PositionText(m, i) + " is not its length " + std::to_string(own) + " mm long" + (catalogue ? " (the catalogue's)" : "");
    return {};
}

// Every tier's sections end to end, each as long as the catalogue makes it,
// and the length shown is the span of them all. No two sections overlap; a
// section spanning both tiers may have a gap to its neighbour on one tier
// (the two tiers beside it are not equally long), but on each side where it
// has neighbours it stands against one of them.
inline std::string TiersOutOfChain(const Model& m)
{
    if (!HasTiers(m) || m.sections.LayoutOk == 0) return {};
    const SectionList& s = m.sections;
    float left = 0, right = 0;
    bool any = false;
    // For each section spanning both tiers, the least gap to a neighbour on
    // its left and on its right; none where no tier has a neighbour there.
    std::vector<std::optional<float>> gapLeft(static_cast<std::size_t>(s.NSec) + 1), gapRight(gapLeft.size());
    const auto offer = [](std::optional<float>& least, float gap) { least = least ? std::min(*least, gap) : gap; };
    for (int t = 0; t < 2; ++t) {
        const std::vector<int> tier = TierFromLeft(m, t);
        for (std::size_t k = 0; k < tier.size(); ++k) {
            const auto i = static_cast<std::size_t>(tier[k]);
            if (std::string fault = LengthFault(m, tier[k]); !fault.empty()) return fault;
            if (k > 0) {
                const auto before = static_cast<std::size_t>(tier[k - 1]);
                const float gap = s.SecX1[i] - s.SecX2[before];
                const bool spanning = s.SecTier[i] == 2 || s.SecTier[before] == 2;
                if (gap < -0.5f || (!spanning && gap > 0.5f))
                    return "on tier " + std::to_string(t) + " " + PositionText(m, tier[k]) + " does not start where " +
                           PositionText(m, tier[k - 1]) + " ends";
                if (s.SecTier[i] == 2) offer(gapLeft[i], gap);
                if (s.SecTier[before] == 2) offer(gapRight[before], gap);
            }
            left = any ? std::min(left, s.SecX1[i]) : s.SecX1[i];
            right = any ? std::max(right, s.SecX2[i]) : s.SecX2[i];
            any = true;
        }
    }
    for (int i = 1; i <= s.NSec; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (gapLeft[at] && *gapLeft[at] > 0.5f) return PositionText(m, i) + " stands against no section on its left";
        if (gapRight[at] && *gapRight[at] > 0.5f) return PositionText(m, i) + " stands against no section on its right";
    }
    const std::optional<double> shown = ParseNumber(m.view.main.Text5.Text);
    if (!any || !shown) return {};
    const double span = right - left;
    // A sectional or compact unit shows its length in metres.
    if (std::fabs(*shown * 1000 - span) > 1) return "the length shown is " + m.view.main.Text5.Text + " m, the sections span " + std::to_string(span) + " mm";
    return {};
}

// Each section of a sectional unit counts and names its own elements, by
// which their free areas and drops are looked up: the designations its code
// gives them, else the section's own designation for its one element.
inline std::string ElementNamesNotTheirSections(const Model& m)
{
    if (Family(m) != UnitFamily::Sectional) return {};
    const SectionList& s = m.sections;
    for (int i = 1; i <= s.NSec; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const SectionElements* row = FindSectionElements(s.SecType[at]);
        const int count = row ? row->count : 1;
        if (s.SecNElm[at] != count)
            return PositionText(m, i) + " counts " + std::to_string(s.SecNElm[at]) + " elements, its code " + std::to_string(count);
        for (std::size_t j = 1; j <= static_cast<std::size_t>(count); ++j) {
            const char* own = row ? row->slots[j - 1] : s.SecName[at].c_str();
            if (s.ElmName[at][j] != own)
                return PositionText(m, i) + " names element " + std::to_string(j) + " \"" + s.ElmName[at][j] + "\", its own is \"" + own + "\"";
        }
    }
    return {};
}

// Each section of a sectional unit bears the designation the catalogue
// gives its code at the unit's size, which its element names and its
// table row repeat.
inline std::string SectionNamesNotTheCatalogues(const Model& m)
{
    if (Family(m) != UnitFamily::Sectional || m.sections.LayoutOk == 0) return {};
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::optional<std::string> own;
        ForEachSectionRow(m.catalogue.RsSec.get(), m.sections.SecType[at], m.unit.SizeNo,
                          [&](const Recordset& r) { own = FieldText(r, section_column::kDesignation); });
        if (own && m.sections.SecName[at] != *own) return PositionText(m, i) + " is named \"" + m.sections.SecName[at] + "\", its code \"" + *own + "\"";
    }
    return {};
}

// The designation the status bar shows is the unit's own: what the
// designation of the unit as it stands reads (a duct line without a
// selection shown: its family). An opened unit shows the name its file
// keeps until a change names it anew, which OpenedNameNotWhole checks.
inline std::string DesignationNotItsOwn(const Model& m)
{
    if (ShownDesignation(m) != m.view.main.StatusBar1Panel[1]) return {};
    Model again = m;
    if (HasTiers(m)) NameUst(again);
    else if (Traits(m).ductLine && !SelectionShown(m)) ShowFamilyInStatus(again);
    else return {};
    const std::string shown = ShownDesignation(m), own = ShownDesignation(again);
    if (shown != own) return "the status shows \"" + shown + "\", the unit's own designation is \"" + own + "\"";
    return {};
}

// An opened unit is named whole: by the name it was saved with when the
// file's field held it whole, else by its own designation (a sectional or
// compact unit's composed again, another family's from its selection; a
// unit the open could not give its variant again, which the open tells, by
// its family); never by the saved name cut where the field ends. A refused
// open (no words of an open in the status) leaves the unit it found.
inline std::string OpenedNameNotWhole(const Model& m, const std::string& saved)
{
    const std::string shown = ShownDesignation(m);
    if (shown == m.view.main.StatusBar1Panel[1]) return {};
    if (shown == Unpadded(saved) && AsStoredText(saved) == shown) return {};
    Model again = m;
    if (Family(m) != UnitFamily::Sectional && !SelectionShown(m)) ShowFamilyInStatus(again);
    else if (Family(m) == UnitFamily::Compact) NameUst(again);
    else StatusUnit(again);
    const std::string own = Unpadded(again.view.main.StatusBar1Panel[1]);
    if (shown == own) return {};
    return "the opened unit shows \"" + shown + "\", saved as \"" + saved + "\", its own designation is \"" + own + "\"";
}

// Every flow box shows the flow the unit holds, which its run and its file use.
inline std::string FlowBoxApart(const Model& m)
{
    for (std::size_t s = 0; s < (m.sections.TwoTier == 1 ? 2u : 1u); ++s) {
        const std::optional<double> shown = ParseNumber(m.view.main.Text4[s].Text);
        if (shown && std::fabs(*shown - m.circuits.AirFlowIn[s]) > 0.5)
            return "the flow box of side " + std::to_string(s) + " shows " + m.view.main.Text4[s].Text + " m3/h, the unit holds " +
                   std::to_string(m.circuits.AirFlowIn[s]);
    }
    return {};
}

// After a run that stands neither valid nor with a problem in an element,
// no result box shows a number of it. (A compact unit's length and mass are
// its sections' at the size shown, with or without a run.)
inline std::string ResultOfARefusedRun(const Model& m)
{
    if (ResultsValid(m) || ElementProblemShown(m)) return {};
    std::string shown;
    ForEachMainBox(m.view.main, [&](const std::string& name, const TextBoxState& box, MainBox kind) {
        if (shown.empty() && kind == MainBox::Result && !box.Text.empty()) shown = name + " shows \"" + box.Text + "\" after a refused run";
    });
    return shown;
}

// After a successful run: the physics of every result (the duty where the
// fan meets the system on its catalogued curve, powers against the air's,
// heaters against the air they warm), and a sectional unit's loss shown is
// the sum of the drops its table shows.
inline std::string FaultOfASuccess(const Model& m)
{
    if (!ResultsValid(m) || !range::SuccessShown(m.view.main.Label4)) return {};
    if (std::string fault = range::SuccessFault(m); !fault.empty()) return fault;
    if (Family(m) != UnitFamily::Sectional) return {};
    for (std::size_t k = 0; k < 2; ++k) {
        const std::string& box = m.view.main.Text9[k].Text;
        if (box.empty()) continue;
        const double loss = range::ShownNumber(box), drops = range::SideDrops(m, k);
        if (std::fabs(loss - drops) > 1 + 0.005 * drops)
            return "side " + std::to_string(k) + " shows a loss of " + box + " Pa, its sections' drops add up to " + std::to_string(drops) + " Pa";
    }
    return {};
}

} // namespace qo::test::walk
