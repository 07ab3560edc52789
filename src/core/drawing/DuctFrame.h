#pragma once
// The frame of a duct-line drawing: it fits the surface's scale to the drawn
// line (running the drawing once more when the line has outgrown the
// previous scale) and, when the results are valid, adds the lettered
// dimension chain under the line, the designation above it, the headings of
// the overall dimensions and the mass, and the list of letters with their
// lengths in mm.
#include <string>

#include "drawing/DuctSketch.h"

namespace qo {

// The scale factor by the number of elements (the mini supply unit 7.0).
double DuctScaleFactor(const Model& m);

// The letter of element n on the chain: А, Б, В ... (the letter whose
// code in Windows-1251 is 191 + n); empty beyond the alphabet.
std::string ElmtLetter(int n);

// The value of list item k: the element's length from the composition table,
// a fan's flexible inserts added on rectangular lines; the overall length for
// the item after the last element. Empty when the table holds no number.
std::string DuctItemValue(const Model& m, int k);

// The frame, the last step of every drawing of the line.
void GabaritVOV(DuctSketch& s);

} // namespace qo
