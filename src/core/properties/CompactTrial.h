#pragma once
// What working a compact unit's elements and drops out at a flow leaves
// behind, held while a selection tries a variant and given back as it was
// when the trial ends: the elements' results, rows and failure flags, the
// sections' drops and flags, the circuits' working flows and losses, and
// the element page's air states. The one home of that save and restore, so
// that a variant tried leaves the unit as it found it.
#include <array>
#include <cstdint>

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
    SectionDrops drops_;
    decltype(SectionList::ElmUser) user_;
    decltype(CircuitData::AirFlow) flows_;
    decltype(CircuitData::DPint) losses_;
    decltype(CircuitData::RecDP) recovery_;
    float carry_;
    std::uint8_t calcCode_;
    std::array<PropControl, 5> page_;
};

} // namespace qo
