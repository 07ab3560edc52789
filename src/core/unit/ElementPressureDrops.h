#pragma once
// Air-side pressure drops of the elements of a duct line.
#include <array>
#include <cstdint>

#include "model/Model.h"

namespace qo {

// The drops of a duct line's elements at one working flow.
struct DuctLineDrops {
    std::array<float, 21> element{}; // by position 1..NSec, Pa, never negative
    float total = 0;                 // their sum, Pa
    int missingModels = 0;           // elements whose curve model has no curve (their drop is 0)
};

// The cross-section of duct size `size` of the open family, m2: the round
// line's diameter (mm, pi taken as 3.14), else the two sides (cm).
float DuctArea(const Model& m, std::uint8_t size);

// The drop of every element of the duct line of the open family (round
// line: family 7; the rectangular and monoblock lines otherwise) for size
// index `size` at the air flow `flowM3s` (m3/s), by the element's code,
// options and the size.
DuctLineDrops DuctElementDrops(const Model& m, std::uint8_t size, float flowM3s);

// dPElementsKan: the drops at the working flow AirFlow(0), held in m3/s, for
// the size ChanSize, into SecDP (erased first) and their sum into DPint(0).
// The caller reports missing models (kNoDropModelText) once for its operation.
DuctLineDrops dPElementsKan(Model& m);

// dPElementsJXO: the drop of every section of a compact unit at the face
// velocity of its side's working flow AirFlow (m3/h) when v < 0, else at
// velocity v (m/s), into SecDP and the sums per side into DPint. It comes
// with the compact-unit calculation; until then SecDP and DPint keep their
// values.
void dPElementsJXO(Model& m, float v);

} // namespace qo
