/*
 * Recalculates a unit in the current language and restores the selection it showed before.
 * SelectionOf records that selection, and ShowSelectionAgain replays it through a hidden run. The
 * run reselects the variant rows and the variant-list line, and it leaves the unit uncalculated
 * when any step fails.
 */
#include "shell/RunInLanguage.h"

#include "channel/VariantList.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "project/StatusUnit.h"
#include "run/RunDriver.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

std::string ChosenVariantName(const GridContents& table, int row)
{
    // Row 0 and any row outside the table give an empty name, so they never match a stored
    // variant.
    return row >= 1 && row < table.Rows() && table.Cols > 0 ? table.At(row, 0) : std::string();
}

bool TakeTheLine(Model& m, Prompt& prompt, int line)
{
    // A compact unit or a list with no chosen line needs no line taken, which counts as success.
    if (Family(m) == UnitFamily::Compact || line < 0) return true;
    if (line >= static_cast<int>(m.view.main.List2.List.size())) return false;
    if (SelectVariant(m, prompt, line) != VariantShown::Shown) return false;
    StatusUnit(m);
    return true;
}

} // namespace

ShownSelection SelectionOf(const Model& m)
{
    ShownSelection s;
    s.shown = SelectionShown(m);
    const SectionTables& t = m.sections.Tables;
    for (std::size_t side = 0; side < 2; ++side) {
        s.rows[side] = t.MSFlexGrid3Row[side];
        s.variants[side] = ChosenVariantName(t.MSFlexGrid3[side], t.MSFlexGrid3Row[side]);
    }
    s.line = m.view.main.List2.ListIndex;
    return s;
}

bool ShowSelectionAgain(Model& m, const ShownSelection& before)
{
    UnheardPrompt unheard;
    const auto sameRow = [&before](const Model& unit, int side) {
        const auto s = static_cast<std::size_t>(side);
        const int row = before.rows[s];
        // A row is taken again only when it still holds the same variant name; otherwise 0 is
        // passed, so that side picks no variant.
        return ChosenVariantName(unit.sections.Tables.MSFlexGrid3[s], row) == before.variants[s] ? row : 0;
    };
    // Each step must succeed in this order, and the selection is checked again after the line is
    // taken.
    if (RunCalculatedUnitAgain(m, unheard, sameRow) == RunOutcome::Ended && SelectionShown(m) &&
        TakeTheLine(m, unheard, before.line) && SelectionShown(m))
        return true;
    // Any failure leaves the unit marked for recalculation rather than showing a partial
    // selection.
    DataCh(m, Invalidation::Recalculation);
    return false;
}

} // namespace qo
