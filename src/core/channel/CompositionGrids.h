#pragma once
// The composition of the variant chosen in the variant list: the section
// grid (MSFlexGrid1) with one row per element of the line (designation,
// name, dimensions, length, mass, pressure drop), the end-element grid
// (MSFlexGrid2) with the fan's flexible inserts, the total length (Text5)
// and mass (Text11), and the electric heaters' power check.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Header of the section grid for the family: the duct lines of families 3
// and 6 without the width and height captions, the others with them. The
// variant list sets it before it lists.
void SetCompositionHeader(Model& m);
void SetCompositionHeader(const Model& m, GridContents& grid);
// The section grid of the line as composed, before a variant gives its
// elements a model: the family's header and one row per element with its
// number and name (the mini supply unit and the roof fan: one row named by
// the family), every other cell empty.
GridContents ComposedGrid(const Model& m);

// Monoblock (1) and rectangular lines (3, 6). Without a selected variant it
// invalidates the results instead. A monoblock calculates each element
// first. An electric heater whose power is no stage of the line's size
// covering the power it needs: the message lists the stages, the element is
// marked for the drawing and the status reports an element problem. Ends
// with the status panel.
void GridUnitT136(Model& m, Prompt& prompt);
// The round line (7) likewise, with the round element table, no flexible
// inserts, width and height in every row; ends by redrawing the line.
void GridUnitT7(Model& m, Prompt& prompt);
// Mini supply units (2) and roof fans (4): the one row of the chosen model.
void FanGridT24(Model& m);

// The catalogue variant of an electric heater stage of `power` kW at duct
// size `size`: its running number in the stage table of the rectangular or
// the round family, 0 when the size has no such stage.
int HeaterStageVariant(bool round, int size, float power);
// The stages of a size as the power message lists them.
std::string HeaterStageList(bool round, int size);

} // namespace qo
