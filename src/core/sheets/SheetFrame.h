#pragma once
// The parts of the page frame the sheets share: the office line, the unit
// drawing and the sizes of the main window's pictures they paste.
#include "drawing/DuctLineDrawing.h"
#include "platform/ViewCanvas.h"
#include "sheets/SheetPages.h"
#include "sheets/SheetWriter.h"

namespace qo {

// The office line of the edition from the current text position: its two
// office texts joined by "; ", on one line when that line ends within
// `room` (the x where the page or a logo beside the line begins). Else
// each text takes a line of its own, the first ending in ";" (the two-line
// form of the About box), and a text still wider than the room goes on on
// the lines below, broken at its blanks.
void PrintOfficeLines(SheetWriter& w, const Model& m, int edition, double room);

// The half-width rule under the title and its note, then an empty line: the
// rule stands a quarter of a text line into that empty line, so that the
// descenders of the note's letters stay clear of it.
void TitleRule(SheetWriter& w);

// The unit drawing of the main window pasted onto the page in the box from
// (x, y), width by height twips, the unit fitted into it, without the
// selection mark of the screen; its white leaves the page as it is.
// Returns where on the page the drawing stands.
struct DrawnExtent {
    double top = 0, right = 0; // its topmost y and rightmost x
};
DrawnExtent PasteUnitDrawing(const Model& m, Canvas& page, const UserRect& box);

// Hundredths of a millimetre in a length of twips: a pasted picture's stored
// size, by half of which the sheets move down past it (taken as page units).
constexpr double HiMetric(double twips) { return twips / 1440.0 * 2540.0; }

// The main window's drawing box while a sheet pastes it, twips.
inline constexpr double kDrawingWidth = 15380, kDrawingHeight = 4710;
// Room kept right of a pasted drawing for the ends of its dimension texts.
inline constexpr double kDrawingRightRoom = 300;
// Half its stored height (in hundredths of a millimetre), by which the
// two-page sheet moves down past it.
inline constexpr double kPastedDrawingHalfHeight = HiMetric(kDrawingHeight) / 2;

// The size at which the channel units' sheets paste the main window's fan
// or unit chart and its duct-line surface, twips.
inline constexpr double kSheetPictureWidth = 7680, kSheetPictureHeight = 4710;

// The edition's logo pasted in the box from (x, y), width by height, moved
// as little as needed to stand whole on the page.
void PasteLogo(Canvas& page, double x, double y, double width, double height);

// The user scale the duct-line surface takes while a sheet pastes it.
inline constexpr DuctScale kSheetDuctScale{3972, 2424};

// The duct-line surface (or roof-fan picture) of the main window as the
// sheets paste it, without the selection mark: drawn in the scale its frame
// fits to the line from the sheet's scale, so that the elements, their
// numbers and the frame's texts share one scale whatever scale the screen
// kept.
void PaintSheetDuctSurface(const Model& m, Canvas& picture);

// The main window's duct-line surface drawn onto the page in the box, the
// box's right edge kept on the page, the page beneath it left as it is.
// Gives the leftmost x it drew at (the box's right edge when nothing).
double PasteDuctSurface(const Model& m, Canvas& page, const UserRect& box);
// The main window's fan or unit chart drawn onto the page in the box, the
// box's right edge kept on the page; an uncalculated unit has none.
void PasteFanChart(const Model& m, Canvas& page, const UserRect& box);

} // namespace qo
