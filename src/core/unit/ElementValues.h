#pragma once
// The parameters of one element (the twelve per-element arrays) as one value,
// so that editing operations can carry an element from one number to another.
#include <array>
#include <cstdint>

#include "model/Model.h"

namespace qo {

struct ElementValues {
    float T1 = 0, T2 = 0, Tw1 = 0, Tw2 = 0, I1 = 0, I2 = 0, Eff = 0;
    std::uint8_t B1 = 0, RH1 = 0, RH2 = 0, Rows = 0;
    std::array<std::uint8_t, 3> Opt{}; // options 1..3
    bool operator==(const ElementValues&) const = default;
};

// Element e (1..50); out-of-range numbers read as empty and are not written.
ElementValues TakeElement(const Model& m, int e);
void PutElement(Model& m, int e, const ElementValues& v);
// Clears the twelve per-element arrays of every element.
void ClearElementValues(Model& m);

// The element values of each position's slots, with the section code the
// position held, taken before an operation that may renumber the elements.
struct ElementsByPosition {
    std::array<std::uint8_t, 21> codes{};
    std::array<std::array<ElementValues, 4>, 21> values{}; // [position 1..20][slot 1..3]
};
ElementsByPosition TakeElementsByPosition(const Model& m);

// After the elements were numbered anew (ElmtNamCalc): every slot of a
// position that still holds the section it held then takes its values back
// under its new number; the slots of a section added or put in another's
// place start empty, as a new element does, so that no value of the element
// that had its number before (a heater's air temperatures on a fan) stays
// with it.
void KeepElementsWithTheirSections(Model& m, const ElementsByPosition& before);

// The unit's sections are all new (a family's first unit, delete-all): its
// elements start from nothing. No value the elements of the unit before
// held, the user's or a calculation's (a coil's rows and connections, a
// recovery's efficiency and outlet air), nor an edited mark or a failure mark
// of its sections, passes to elements that never ran.
void StartWithNewElements(Model& m);

} // namespace qo
