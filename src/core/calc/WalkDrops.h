#pragma once
// The system a fan-selection walk meets at the flows it tries. A cooler's
// drop is that of its rows, and the rows it needs grow with the flow: at
// each flow tried every cooler of the circuit has the drop of the rows it
// takes there, so that a fan is measured against the unit as it would work
// at that flow, not against the rows of the flow last calculated.
#include <cstdint>
#include <vector>

#include "calc/SectionDrops.h"
#include "model/Model.h"

namespace qo {

// The drops of circuit CurSide while a walk lasts. Only coolers calculated
// with rows (3 or 4) take the rows of the flow tried, never fewer than the
// rows the run's passes keep them at (RowsAtLeast); the end of the walk
// gives every cooler the coefficients of the rows it has again.
class WalkDrops {
public:
    explicit WalkDrops(Model& m);
    ~WalkDrops();
    WalkDrops(const WalkDrops&) = delete;
    WalkDrops& operator=(const WalkDrops&) = delete;

    // The circuit works at flow L: its working flow, and the drops there.
    void WorkAt(float L);
    // The drops at the working flow the walk has set.
    void AtWorkingFlow();

private:
    struct Cooler {
        int i = 0, j = 0;
        std::uint8_t e = 0;
        DropCoefficients threeRows{}, fourRows{}, had{};
    };
    void Put(const Cooler& cooler, const DropCoefficients& a);

    Model& m_;
    std::uint8_t side_;
    std::vector<Cooler> coolers_;
};

} // namespace qo
