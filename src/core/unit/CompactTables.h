#pragma once
// Section tables and variant tables of the insulated compact units.
#include <cstdint>
#include <vector>

#include "model/Model.h"

namespace qo {

// The side selector: side s becomes the current side (CurSide), its frame
// is highlighted, and the exhaust variant table shows only on side 1.
void SelectSide(Model& m, int s);

// The invalidation's share of the variant tables: both tables and their
// lists emptied to the headers ("<Наименование |>N, кВт|<L, dB(A)", the
// exhaust one "(вытяжка)"), the supply side current, and the unit back at
// size 1 with its free areas and the supply's working flow, as the choice
// of an empty table leaves them.
void ClearVariantTables(Model& m);

// The choice of an empty variant table: the unit at size 1, its first row
// taken (VariantIdx 0).
void TakeEmptyTable(Model& m);

// What a choice in the variant table of stream `side` sets once the unit
// is at the size of the chosen fan (ChanSize, SizeNo): for the supply its
// pick (SupplyPick) and its table's tag (the chosen fan's catalogue row,
// empty without one), the free areas of the size, the side's working flow
// (the entered flow with the duct lines' upper deviation) and VariantSize.
void TakeChosenSize(Model& m, int side);

// The header of the variant table of stream `side` in the interface language.
void VariantTableHeader(Model& m, int side);

// GridUnitT8: fills the section table (MSFlexGrid1) and the end-element
// table (MSFlexGrid2) of a compact unit from the catalogue table "Секции":
// the end elements of the end boxes, each section's row by its variant key
// once a variant is chosen (the key from the chosen fan, the coil rows, the
// heater power, the filter class), the designations of the edition with
// the chosen variants' size, the total length (Text5, m) and mass (Text11,
// kg); with valid results the motor data, drive kind and velocities (Text1,
// Text6, m/s) of each side's chosen variant. Reports the outcome (success,
// element problems) with MsgWork; a side without listed variants only marks
// the results not valid, the status stays as it was. Shifts the sections
// and redraws. Returns the positions whose row the catalogue lacks while
// the results were valid (their message is the caller's).
std::vector<int> GridUnitT8(Model& m);

// The roof panels of an outdoor unit whose roof is L long (mm, RoofLength): the panel
// length and count of the first row, and the length of a second row of
// one panel (0 when there is none).
struct RoofPanels {
    int length = 1000, count = 100, restLength = 0;
};
RoofPanels RoofPanelsFor(float L);

} // namespace qo
