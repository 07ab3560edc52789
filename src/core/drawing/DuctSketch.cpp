/*
 * Builds the shared drawing state from the model: the current section as the selection, the round
 * and pictogram styles, and the cell size. Its helpers read the code and options of element i, the
 * one being drawn, and draw lines and pictograms on the canvas. Pictograms are stretched into the
 * given box by number.
 */
#include "drawing/DuctSketch.h"

#include "drawing/TilePictograms.h"
#include "drawing/UnitSketch.h"
#include "unit/DuctLineLayout.h"

namespace qo {

DuctSketch::DuctSketch(const Model& model, Canvas& canvas)
    : m(model), c(canvas), selected(model.sections.CurSec), round(RoundDuctDrawing(model)),
      tiles(model.unit.OfficeIdx == kTileEdition), W(model.unit.CellW), H(model.unit.CellH)
{
}

int DuctSketch::Code() const { return m.sections.SecType[static_cast<std::size_t>(i)]; }

int DuctSketch::Option(int k) const { return m.elements.ElmOpt[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]; }

void DuctSketch::LineOn(float dx, float dy, Colour colour)
{
    LineBy(static_cast<float>(c.CurrentX), static_cast<float>(c.CurrentY), dx, dy, colour);
}

void DuctSketch::LineOnTo(float x, float y, Colour colour) { c.Line(c.CurrentX, c.CurrentY, x, y, colour); }

void DuctSketch::Pictogram(int n, float x, float y, float w, float h)
{
    if (n < 1 || n > kTilePictograms) return;
    c.PaintPicture(TileName(n), x, y, w, h);
}

} // namespace qo
