#include "catalogue/SectionAdding.h"

#include <algorithm>
#include <cstdint>

#include "unit/DataCh.h"
#include "catalogue/CatalogueMessages.h"
#include "unit/EndElementRules.h"
#include "numbers/Numbers.h"
#include "treatment/ElementDefaults.h"
#include "treatment/ElementNumbering.h"
#include "unit/Drawing.h"
#include "unit/ElementComposition.h"
#include "unit/ElementValues.h"
#include "unit/PositionRoles.h"
#include "unit/SelectionRange.h"

namespace qo {
namespace {

constexpr int kReplaceShift = 1000; // mm the sections right of a replaced two-tier section move

bool IsFanGroupTag(const std::string& tag) { return tag == "1" || tag == "6" || tag == "11"; }

// A code-45 section is added beside these two-tier sections instead of replacing them.
constexpr CodeSet kKeptBesideTwoTierMixing{"42 44 55 56"};

// A position that takes a new section: its element slots start from the
// design values, not from the edits of a section that stood there before.
void PlaceSection(Model& m, int position, int code)
{
    m.sections.SecType[position] = static_cast<std::uint8_t>(code);
    m.sections.ElmUser[position] = {};
}

// Appends a section on a tier; false when the list is full.
bool Append(Model& m, int code, int tier)
{
    if (m.sections.NSec >= kMaxSections) return false;
    ++m.sections.NSec;
    PlaceSection(m, m.sections.NSec, code);
    m.sections.SecTier[m.sections.NSec] = static_cast<std::uint8_t>(tier);
    SecPosX(m, tier);
    return true;
}

struct TierResult {
    int replacedNode = 0; // node whose section replaced the fan section
    bool overflow = false;
};

// Adds the marked sections of a tier tree: a fan section replaces the tier's
// fan in place when the tier has one (its slots start from the design
// values, as an appended section's do), everything else is appended.
TierResult AddTier(Model& m, const CatalogueTree& tree, int fanPos, int tier)
{
    TierResult r;
    for (int k = 2; k <= tree.Count(); ++k) {
        if (!tree.Marked(k) || !tree.IsSectionNode(k)) continue;
        const int code = tree.Code(k);
        if (fanPos > 0 && IsFanGroupTag(tree.Node(k).tag)) {
            r.replacedNode = k;
            PlaceSection(m, fanPos, code);
            continue;
        }
        if (!Append(m, code, tier)) {
            r.overflow = true;
            break;
        }
    }
    return r;
}

void ReportFanReplaced(Model& m, Prompt& prompt, const CatalogueTree& tree, int node)
{
    m.sections.SecFrom = 255;
    prompt.Show(std::string(kFanReplaced.In(m.unit.LangEng)) + tree.Node(node).text + ")!", PromptIcon::Exclamation);
}

// The reserve fan with damper: the unit becomes S3, a lower and an upper fan, S4.
bool RebuildAroundS4(Model& m, Prompt& prompt)
{
    if (prompt.Ask({kS4Question, PromptIcon::Question, PromptButtons::YesNo, {}}) != PromptAnswer::Yes) return false;
    struct Row {
        std::uint8_t type, tier, side;
    };
    constexpr Row kRows[] = {
        {section::kReserveFan, 2, 0}, {section::kFan, 0, 0}, {section::kFan, 1, 1}, {section::kReserveFanDamper, 2, 0}};
    for (int i = 1; i <= 4; ++i) {
        const Row& row = kRows[i - 1];
        PlaceSection(m, i, row.type);
        m.sections.SecTier[i] = row.tier;
        m.sections.SecSide[i] = row.side;
        m.sections.SecStream[i] = 0;
    }
    m.sections.NSec = 0;
    m.sections.SecX1[1] = 0;
    for (int i = 1; i <= 4; ++i) {
        ++m.sections.NSec;
        SecPosX(m, m.sections.SecTier[1]);
    }
    // The new unit may be shorter than the one it replaces.
    KeepSelectionInList(m);
    return true;
}

// Marked sections of the two-tier tree; true when the S4 rebuild was done.
bool AddBothTiers(Model& m, Prompt& prompt, const CatalogueTree& tree, bool& overflow)
{
    for (int k = 2; k <= tree.Count(); ++k) {
        if (!tree.Marked(k) || !tree.IsSectionNode(k)) continue;
        const int code = tree.Code(k);
        if (code == section::kReserveFanDamper) return RebuildAroundS4(m, prompt);
        const int rec = m.sections.PosRec != 0 ? m.sections.SecType[m.sections.PosRec] : 0;
        if (m.sections.PosRec != 0 && !(code == section::kTwoTierMixing && kKeptBesideTwoTierMixing.Contains(rec))) {
            for (int j = 1; j <= m.sections.NSec; ++j)
                if (m.sections.SecShift[j] == 1) m.sections.SecX1[j] += kReplaceShift;
            PlaceSection(m, m.sections.PosRec, code);
            m.sections.SecFrom = 255;
            prompt.Show(std::string(kRecuperatorReplaced) + tree.Node(k).text + ")!", PromptIcon::Exclamation);
            return false;
        }
        if (!Append(m, code, 2)) {
            overflow = true;
            return false;
        }
    }
    return false;
}

// Whether any of the three trees has a section marked to be added.
bool AnySectionMarked(const SectionCatalogue& s)
{
    for (const CatalogueTree& t : s.trees.tree)
        for (int k = 2; k <= t.Count(); ++k)
            if (t.Marked(k) && t.IsSectionNode(k)) return true;
    return false;
}

} // namespace

void SecPosX(Model& m, int tier)
{
    const int p = m.sections.NSec;
    std::int32_t x[2] = {0, 0};
    for (int j = 1; j < p; ++j) {
        const int t = m.sections.SecTier[j];
        if ((t == 0 || t == 1) && m.sections.SecX2[j] > static_cast<float>(x[t])) x[t] = CLng(m.sections.SecX2[j]);
        if (t == 2 && m.sections.SecX2[j] > static_cast<float>(x[0])) {
            x[0] = CLng(m.sections.SecX2[j]);
            x[1] = x[0];
        }
    }
    if (tier == 2) {
        m.sections.PosRec = static_cast<std::uint8_t>(p);
        m.sections.SecX1[p] = static_cast<float>(std::max(x[0], x[1]));
    } else {
        m.sections.SecX1[p] = static_cast<float>(x[tier == 1 ? 1 : 0]);
    }
    m.sections.SecX2[p] = m.sections.SecX1[p] + 1500;
    m.sections.SecShift[p] = m.sections.PosRec != 0 ? 1 : 0;
}

bool AddMarkedSections(Model& m, Prompt& prompt, SectionCatalogue& s, CatalogueHost& host)
{
    // Nothing marked: the sections are as they were, and so is the
    // calculation (end elements are stored as their boxes are clicked).
    if (!AnySectionMarked(s)) {
        host.formResize();
        return false;
    }
    const ElementsByPosition elementsBefore = TakeElementsByPosition(m);
    int fanLower = 0, fanUpper = 0, fans = 0;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (!section::kFanCodes.Contains(m.sections.SecType[i])) continue;
        ++fans;
        (m.sections.SecTier[i] == 0 ? fanLower : fanUpper) = i;
    }
    // A two-tier unit with a single fan gets its new fan section added.
    if (m.sections.TwoTier != 0 && fans < 2) fanLower = fanUpper = 0;

    const CatalogueTree& lower = s.trees[CatalogueTreeId::Lower];
    const TierResult low = AddTier(m, lower, fanLower, 0);
    if (low.replacedNode != 0) ReportFanReplaced(m, prompt, lower, low.replacedNode);
    bool overflow = low.overflow;

    chkRecup(m);
    const bool rebuilt = AddBothTiers(m, prompt, s.trees[CatalogueTreeId::Both], overflow);

    if (!rebuilt) {
        const CatalogueTree& upper = s.trees[CatalogueTreeId::Upper];
        const TierResult up = AddTier(m, upper, fanUpper, 1);
        if (up.replacedNode != 0) ReportFanReplaced(m, prompt, upper, up.replacedNode);
        overflow = overflow || up.overflow;
        if (overflow) prompt.Show(kSectionLimit, PromptIcon::Exclamation);
    }

    ElmtNamCalc(m);
    KeepElementsWithTheirSections(m, elementsBefore);
    ElmtDefaults(m, prompt);
    chkFan(m);
    chkRecup(m);
    m.sections.LayoutOk = 0;
    DataCh(m, Invalidation::UserChange);
    Drawing(m);
    // The end elements the user chose stay where the unit, laid out anew, still takes them.
    PrReset(m);
    DataCh(m, Invalidation::UserChange);
    host.formResize();
    return true;
}

} // namespace qo
