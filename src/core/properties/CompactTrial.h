#pragma once
// What weighing a compact variant leaves behind, held while a selection
// weighs a candidate and given back when the candidate is weighed: the
// parts of the model the weighing writes, each kept whole (the elements,
// the section list with its drops, failure flags, free areas and edit
// marks, the circuits with their working flows, losses and fan speeds, the
// unit's size, the properties window's page) and the unit size the series
// holds in hand. Whole, so that nothing a candidate's work writes can be
// forgotten: a variant weighed leaves the unit as it found it.
#include <cstdint>
#include <string>

#include "model/Model.h"

namespace qo {

class CompactTrial {
public:
    explicit CompactTrial(Model& m);
    ~CompactTrial();
    CompactTrial(const CompactTrial&) = delete;
    CompactTrial& operator=(const CompactTrial&) = delete;

private:
    Model& m_;
    ElementData elements_;
    SectionList sections_;
    CircuitData circuits_;
    UnitState unit_;
    PropWindowState page_;
    std::uint8_t variantSize_;
    std::string sizeText_;
};

} // namespace qo
