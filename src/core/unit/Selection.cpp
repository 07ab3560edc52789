/*
 * Maps clicks, keys and table rows to the selected section CurSec, one of the positions 1..NSec,
 * and redraws the unit drawing with DrawU2. Hit tests use each position's rectangle. Keys first go
 * through DrawingKeyCommand to the edit commands; any other key steps the selection. The drawing
 * handlers act only when the family draws a unit.
 */
#include "unit/Selection.h"

#include "unit/DrawU2.h"
#include "unit/DuctLineSelection.h"

namespace qo {

namespace {

constexpr const char* kDrawingTooltip = "Подбор вентиляционной установки";

bool SectionalDrawing(const Model& m) { return Traits(m).drawing == FamilyDrawing::Unit; }

bool Contains(const Model& m, int i, float x, float y)
{
    // Strict comparisons: a point on a rectangle's edge belongs to no section.
    return m.sections.SecX1[i] < x && x < m.sections.SecX2[i] && m.sections.SecY1[i] < y && y < m.sections.SecY2[i];
}

} // namespace

int SectionAt(const Model& m, float x, float y)
{
    // The first hit returns, so the lowest of overlapping positions wins; the tooltip loop keeps
    // the last hit, the highest. A point in positions 2 and 3 selects 2 and shows the name of 3.
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (Contains(m, i, x, y)) return i;
    return 0;
}

int Picture1_LeftDown(Model& m, float x, float y)
{
    if (!SectionalDrawing(m)) return 0;
    const int hit = SectionAt(m, x, y);
    // A miss keeps the current selection but still redraws.
    if (hit != 0) m.sections.CurSec = static_cast<std::uint8_t>(hit);
    DrawU2(m);
    return hit;
}

void SelectFailedElement(Model& m)
{
    const int failed = m.run.ProblemPos();
    if (ElementProblemShown(m) && failed >= 1 && failed <= m.sections.NSec) m.sections.CurSec = m.run.ProblemPos();
}

std::string Picture1_Tooltip(const Model& m, float x, float y)
{
    std::string tip = kDrawingTooltip;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (Contains(m, i, x, y)) tip = m.sections.SecName[i];
    return tip;
}

const char* DrawingKeyCommand(int keyCode, int shift)
{
    if (keyCode == kKeyDelete) return "mnuDel";
    if (shift != kShiftCtrl) return nullptr;
    if (keyCode == kKeyLeft) return "mnuMoveL";
    if (keyCode == kKeyRight) return "mnuMoveR";
    return nullptr;
}

EditResult RunDrawingKeyCommand(Model& m, Prompt& prompt, std::string_view command)
{
    if (command == "mnuDel") return mnuDel_Click(m, prompt);
    // Any name other than the delete and the left move runs the right move, so only names that
    // DrawingKeyCommand returns belong here.
    return command == "mnuMoveL" ? mnuMoveL_Click(m) : mnuMoveR_Click(m);
}

EditResult Picture1_KeyDown(Model& m, Prompt& prompt, int keyCode, int shift)
{
    if (!SectionalDrawing(m)) return EditResult::Done;
    const bool ctrlAlone = shift == kShiftCtrl;
    EditResult accepted = EditResult::Done;
    if (const char* command = DrawingKeyCommand(keyCode, shift); command != nullptr) {
        accepted = RunDrawingKeyCommand(m, prompt, command);
    } else if (keyCode == kKeyLeft) {
        // Wraps: from position 1, or from 0, Left goes to NSec; with NSec 4, 1 goes to 4 and 3
        // goes to 2. Right from NSec goes back to 1.
        m.sections.CurSec = m.sections.CurSec > 1 ? static_cast<std::uint8_t>(m.sections.CurSec - 1) : m.sections.NSec;
    } else if (keyCode == kKeyRight) {
        m.sections.CurSec = m.sections.CurSec < m.sections.NSec ? static_cast<std::uint8_t>(m.sections.CurSec + 1) : std::uint8_t{1};
    }
    // With Ctrl alone nothing is redrawn here, whether or not a command ran.
    if (!ctrlAlone) DrawU2(m);
    return accepted;
}

void MSFlexGrid1_Select(Model& m, int row)
{
    if (row < 1 || row > m.sections.NSec) return;
    m.sections.CurSec = static_cast<std::uint8_t>(row);
    if (SectionalDrawing(m)) DrawU2(m); // the drawing frames the section the table selects
    SelectDuctElement(m, row);
}

} // namespace qo
