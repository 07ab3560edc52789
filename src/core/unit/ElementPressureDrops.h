#pragma once
// Air-side pressure drops of the elements of a duct line and of the sections
// of an insulated compact unit.
#include <array>
#include <cstdint>
#include <vector>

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
// options and the size. An electric heater without a stage counts the
// largest drop of its size's heaters (unit/ElectricHeaterDrops.h).
DuctLineDrops DuctElementDrops(const Model& m, std::uint8_t size, float flowM3s);

// dPElementsKan: the drops at the working flow AirFlow(0), held in m3/s, for
// the size ChanSize, into SecDP (erased first) and their sum into DPint(0).
// The caller reports missing models (kNoDropModelText) once for its operation.
DuctLineDrops dPElementsKan(Model& m);

// dPElementsJXO: the drop (Pa) of every section of a compact unit, from the
// fitted curve of its code, options and size, into SecDP and SecDP2, the
// heat-recovery drop as each stream sees it into RecDP, and the internal
// loss of each circuit into DPint (never negative). With v < 0 each section
// is taken at the face velocity of its side's working flow AirFlow (m3/h)
// through its free area, the heat-recovery sections at both streams'; with
// v >= 0 every section at velocity v (m/s). A section whose curve is missing
// keeps drop 0 (only the silencers of a size above 8, which the compact
// series does not have); an electric heater without a stage counts the
// largest drop of its size's heaters (unit/ElectricHeaterDrops.h); a filter
// with a built-in damper (63, 64) drops as the same filter without it (the
// cassette filter 3, the bag filter 49).
void dPElementsJXO(Model& m, float v);

// The element values the compact drops above read, section by section (a
// filter's pollution, a water heater's rows, an electric heater's stage),
// from the elements `el`: elements that agree in them give equal drops at
// every flow.
std::vector<float> CompactDropInputs(const SectionList& s, const ElementData& el);

} // namespace qo
