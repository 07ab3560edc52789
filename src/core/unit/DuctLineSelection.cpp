/*
 * Turns keys, clicks and direct choices on the duct-line drawing into a selected element, CurSec.
 * Hit-testing reads the SecX1 and SecX2 extents the layout wrote. Each change of selection redraws
 * the line, and OfferElementResults then decides again whether the element results command is
 * enabled, from the shown selection and the selected element's code. The tooltip uses the same hit
 * test to name the element's kind.
 */
#include "unit/DuctLineSelection.h"

#include <algorithm>

#include "model/UnitFamily.h"
#include "unit/ChannelLine.h"
#include "unit/DrawU2.h"
#include "unit/Selection.h"

namespace qo {

namespace {

// Shown when the pointer is over no element and for codes without a kind of their own.
constexpr const char* kGeneralTip = "Подбор вентиляционной установки";

bool DrawsDuctLine(const Model& m)
{
    const FamilyDrawing d = Traits(m).drawing;
    return d == FamilyDrawing::RectangularLine || d == FamilyDrawing::RoundLine;
}

// Elements whose results the element calculation shows.
bool Calculable(int code)
{
    switch (code) {
    case duct::kHeater:
    case duct::kCooler:
    case duct::kRecuperator:
    case duct::kMonoblock:
    case duct::kMixing: return true;
    default: return false;
    }
}

// The element results command is offered for the selected element while the
// run's selection is shown (valid, or with a problem in an element) and the
// element has results.
void OfferElementResults(Model& m)
{
    // Set afresh on every call, so a selection that loses its results turns the command off.
    m.view.main.mnuRaschEnabled = SelectionShown(m) && Calculable(m.sections.SecType[m.sections.CurSec]);
}

const char* KindTip(int code)
{
    switch (code) {
    case duct::kDamper: return "Клапан";
    case duct::kFilter: return "Фильтр";
    case duct::kHeater: return "Воздухонагреватель";
    case duct::kCooler: return "Воздухоохладитель";
    case duct::kFan: return "Вентилятор";
    case duct::kSilencer: return "Шумоглушитель";
    case duct::kRecuperator: return "Рекуператор";
    case duct::kMonoblock: return "BJX";
    case duct::kMixing: return "Смешение";
    case duct::kReturnValve: return "Обратный клапан";
    default: return kGeneralTip;
    }
}

} // namespace

int DuctElementAt(const Model& m, float x)
{
    const SectionList& s = m.sections;
    // NSec is bounded by SecX2's last index, so the scan never reads past the array.
    const int last = std::min<int>(s.NSec, static_cast<int>(s.SecX2.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        // Element k runs from the first element's left edge, or the right
        // edge of the element before it, to its own right edge.
        const float left = k == 1 ? s.SecX1[1] : s.SecX2[static_cast<std::size_t>(k - 1)];
        // Strict comparisons make a shared edge belong to no element: with SecX1[1] = 11 and SecX2
        // = 16, 26, x = 16 gives 0 and x = 20 gives 2.
        if (left < x && x < s.SecX2[static_cast<std::size_t>(k)]) return k;
    }
    return 0;
}

bool SelectedElementHasResults(const Model& m)
{
    // The same code test as OfferElementResults, without the check that the selection is shown.
    return Calculable(m.sections.SecType[m.sections.CurSec]);
}

EditResult Picture2_KeyDown(Model& m, Prompt& prompt, int keyCode, int shift)
{
    // Other families ignore keys, and nothing is redrawn.
    if (!Traits(m).ductLine) return EditResult::Done;
    const char* command = DrawingKeyCommand(keyCode, shift);
    const EditResult result = command != nullptr ? RunDrawingKeyCommand(m, prompt, command) : EditResult::Done;
    // With Ctrl alone the command's outcome is returned at once, with no stepping, no redraw and
    // no new decision on the results command.
    if (shift == kShiftCtrl) return result;
    SectionList& s = m.sections;
    // The arrows wrap: with NSec 4, Left from 1 selects 4 and Right from 4 selects 1.
    if (keyCode == kKeyLeft) s.CurSec = s.CurSec > 1 ? static_cast<std::uint8_t>(s.CurSec - 1) : s.NSec;
    if (keyCode == kKeyRight) s.CurSec = s.CurSec < s.NSec ? static_cast<std::uint8_t>(s.CurSec + 1) : std::uint8_t{1};
    // Reached by every key but a Ctrl-alone one, even a key that changed nothing.
    RedrawDuctLine(m);
    OfferElementResults(m);
    return result;
}

bool Picture2_MouseDown(Model& m, int button, float x)
{
    if (!DrawsDuctLine(m)) return false;
    // Other buttons leave the selection as it is but still pass through OfferElementResults.
    if (button == kLeftButton || button == kRightButton) {
        const int hit = DuctElementAt(m, x);
        // A miss selects element 1; on a line with no elements SelectDuctElement then does
        // nothing.
        SelectDuctElement(m, hit != 0 ? hit : 1);
    }
    OfferElementResults(m);
    // The selection has already changed by the time the caller pops up the menu for a right click.
    return button == kRightButton;
}

void SelectDuctElement(Model& m, int position)
{
    // Position 0 or one past NSec is rejected before CurSec is touched.
    if (!DrawsDuctLine(m) || position < 1 || position > m.sections.NSec) return;
    m.sections.CurSec = static_cast<std::uint8_t>(position);
    RedrawDuctLine(m);
    OfferElementResults(m);
}

std::string Picture2_Tooltip(const Model& m, float x)
{
    const int hit = DuctElementAt(m, x);
    // The hit is a position, so its section code picks the tooltip text.
    return hit == 0 ? kGeneralTip : KindTip(m.sections.SecType[static_cast<std::size_t>(hit)]);
}

} // namespace qo
