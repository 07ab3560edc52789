#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "calc/SectionDrops.h"

namespace qo::test {

// A unit of one section of code `code` at size `size` holding one element
// `name` of free area 1 m2 (so the face velocity is the flow / 3600), keyed
// `key` (a coil's rows, a carbon or absolute filter's size variant), its
// drops read from `drops`, a table of "SectionAD" rows.
inline Model OneElementSection(std::uint8_t code, const std::string& name, std::shared_ptr<Recordset> drops, int size = 12, int key = 0)
{
    Model m;
    m.unit.SizeNo = static_cast<std::uint8_t>(size);
    m.sections.NSec = 1;
    m.sections.SecType[1] = code;
    m.sections.SecNElm[1] = 1;
    m.sections.ElmName[1][1] = name;
    m.sections.ElmNo[1][1] = 1;
    m.sections.ElmArea[1][1] = 1;
    m.elements.ElmRows[1] = static_cast<std::uint8_t>(key);
    m.catalogue.RsSecAD = std::move(drops);
    QO_AD(m);
    return m;
}

// The section's drop at `flow` m3/h of circuit `side`, Pa.
inline float SectionDropAt(Model& m, float flow, std::uint8_t side = 0)
{
    m.circuits.AirFlow[side] = flow;
    m.sections.SecSide[1] = side;
    dPQO(m, side);
    return m.sections.SecDP[1];
}

} // namespace qo::test
