#pragma once
// The recurring symbols of the unit drawings, drawn for the section (or the
// tier) that the sketch holds. One routine serves the three views; where the
// compact views draw a symbol differently the routine follows sketch.view.
#include "drawing/UnitSketch.h"

namespace qo {

// Air of the section runs from right to left in its view.
bool Leftward(const UnitSketch& s, int pos);

// Filter: a zigzag b wide at a from x1 with its frame, and the class text.
void DrawFilterSymbol(UnitSketch& s, float a, float b);
// Coil: a box L/b wide and a circle round a point near x1 + a, with a plus
// (heater) or a minus (cooler, k = 1) and "DX" for direct expansion.
void DrawCoilSymbol(UnitSketch& s, float a, float b, int k);
// Fan: a wheel of radius L/a (no more than the casing's half-height less
// its panel) shifted b from the middle, with a direction chevron or an end
// panel and legs.
void DrawFanSymbol(UnitSketch& s, float a, float b);
// Silencer baffles a from x1; b is their right end from x2 (negative) in the
// sectional view and their length in the compact views.
void DrawSilencerBars(UnitSketch& s, float a, float b);
// Pictograms of the tile style only: mixing and an empty part.
void DrawMixingTile(UnitSketch& s, float a);
void DrawEmptyTile(UnitSketch& s, float a);
// Vertical arrows above the row: up, a left of x2; down, over the middle.
void DrawFlowArrowUp(UnitSketch& s, float a);
void DrawFlowArrowDown(UnitSketch& s);
// A damper frame with four blades at x = a, h high, on the current row.
void DrawDamperBlades(UnitSketch& s, float a, float h);
// The connection on top of the section, on side k (1 left, 2 right of the
// fan), a from x1.
void DrawTopConnection(UnitSketch& s, int k, float a);

// Heat-recovery and partition symbols shared by the views (line style):
// the rotor of a regenerator, and three dampers in the partition between the
// tiers on the line mid, their box L/1.1 long in the middle of the section.
void DrawRotorLines(UnitSketch& s);
void DrawPartitionDampers(UnitSketch& s, float mid);
// An electric heater: a box with a red lightning.
void DrawElectricHeater(UnitSketch& s);

// The horizontal arrows at the ends of tier t, on the line yc, beyond the
// tier's end elements.
enum class EndArrow { InletRight, OutletRight, InletLeft, OutletLeft };
void DrawEndArrow(UnitSketch& s, EndArrow arrow, int t, float yc);

} // namespace qo
