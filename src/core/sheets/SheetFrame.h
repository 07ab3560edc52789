#pragma once
// The parts of the page frame both central-unit sheets draw: the office
// line and the unit drawing.
#include "sheets/SheetPages.h"

namespace qo {

// The office line of the edition: its two office texts joined by "; ".
std::string OfficeLine(const Model& m, int edition);

// The unit drawing of the main window pasted onto the page with its
// top-left corner at (x, y), 15380 by 4710 twips; its white leaves the page
// as it is.
void PasteUnitDrawing(const Model& m, Canvas& page, double x, double y);

// Half the stored height of the pasted drawing (its 4710 twips in
// hundredths of a millimetre), by which the two-page sheet moves down past it.
inline constexpr double kPastedDrawingHalfHeight = 4710.0 / 1440.0 * 2540.0 / 2;

} // namespace qo
