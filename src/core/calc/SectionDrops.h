#pragma once
// Air-side pressure drops of the sections of a sectional unit.
#include <array>
#include <cstdint>
#include <string>

#include "model/Model.h"

namespace qo {

// The six drop coefficients of a "SectionAD" row, of velocity powers 0..5.
using DropCoefficients = std::array<double, 6>;

// The coefficients of the last "SectionAD" (RsSecAD) row of the designation
// and key; zeros when none matches.
DropCoefficients DropRow(const Model& m, const std::string& designation, double key);

// Loads the six drop coefficients of every element of the unit from
// "SectionAD" (RsSecAD) into SecAD: the row of the element's designation and
// key (the coil rows of "C1", "N1", "C2", "F8", "F9", the unit size for "R1"
// and "R1H", else 0); the last matching row wins, none leaves zeros. A coil
// that failed in the last calculation (CoilFlg) still stands in the air:
// without a row for its rows it takes the row of its designation that drops
// the most at its face velocity at the working flow (AirFlow of its side).
void QO_AD(Model& m);

// The first element of the unit whose drop row of "SectionAD" (RsSecAD) is
// missing: its designation, and the key its rows lack when it has rows
// (designation "" when none is missing). Every element that stands in the
// air with a drop of its own (HasDropRows, platform/ElementDropRows.h, as
// the catalogue check asks) needs rows of its designation: a coil ("C1",
// "N1", "C2") any (its rows are the run's choice, and the catalogue check
// keeps the rows "Teploobm" offers to rows of "SectionAD"), any other
// element one that holds its key. Asked once the run has named the
// elements.
struct MissingDropRow {
    std::string designation; // "" when every element finds its row
    bool keyed = false;      // the designation has rows, none with `key`
    double key = 0;
};
MissingDropRow ElementWithoutDrops(const Model& m);

// Element, section and circuit drops (SecDP2, SecDP, RecDP, DPint(side)) of
// fan circuit `side` at its working air flow, Pa: |polynomial of the face
// velocity| with the fixed factors of some designations, the belt-driven fan
// element's 70 Pa per m/s, and the exhaust term of a heat-recovery section.
void dPQO(Model& m, std::uint8_t side);

} // namespace qo
