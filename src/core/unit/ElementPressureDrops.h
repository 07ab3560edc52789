#pragma once
// Air-side pressure drops of the elements of a duct line.
#include <cstdint>

#include "model/Model.h"

namespace qo {

// dPElementsKan: the drop of every element of the duct line at the working
// flow AirFlow(0), held in m3/s, into SecDP and their sum into DPint(0).
// It comes with the channel-line calculation; until then SecDP and DPint(0)
// keep their values.
void dPElementsKan(Model& m);

// dPElementsJXO: the drop of every section of a compact unit at the face
// velocity of its side's working flow AirFlow (m3/h) when v < 0, else at
// velocity v (m/s), into SecDP and the sums per side into DPint. It comes
// with the compact-unit calculation; until then SecDP and DPint keep their
// values.
void dPElementsJXO(Model& m, float v);

// dPpoly: the pressure drop, Pa, of element model `model` at x. Models 48
// and 49 are the exhaust side of the plate recuperator (x the face velocity,
// m/s). The curve models of the other elements come with the element
// pressure drops; until then they give 0.
float dPpoly(float x, std::uint8_t model);

} // namespace qo
