#pragma once
// Variant selection of the duct lines (families 1, 3, 6, 7): the fan models
// of the loaded series whose fan delivers the entered air flow (m3/h)
// against the entered free pressure in this line, found by a velocity
// screen, the element calculations and a march along the fan curve. The
// march holds the working flow AirFlow(0) in m3/s.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// One accepted catalogue row.
struct DuctLineVariant {
    std::uint8_t row = 0;
    std::int16_t raisedSpeedRpm = 0; // 0: nominal speed; else the speed a frequency regulator runs it at
};

// The outcome of one search over the loaded series.
struct DuctSearch {
    std::vector<DuctLineVariant> variants;       // in the order the list shows them
    std::int16_t smallestThrottlingPa = 400; // least surplus pressure of the nominal-speed variants (400: none less)
    int missingDropModels = 0;               // element drop curves asked of a model without a curve
};

// Screens, calculates and marches every candidate row of the open family
// and orders the accepted ones. Sets the line flags (CoilFlag1..3, PosRec),
// CatInt3 of side 0, ThrP(0), FanNmax(CurSide) and leaves the working values
// of the last step in AirFlow(0) (m3/s), FreeP(0), DPint(0), ChanSize and
// VariantSize.
DuctSearch SearchDuctVariants(Model& m, Prompt& prompt);

// The variant's line in List2: its prefix, then the model name. Rectangular
// line (family 3): the cross-section by edition and series ("VOV 40-20/");
// a frequency-regulated variant: "(f)"; other families: no prefix.
std::string DuctVariantLine(const Model& m, const DuctLineVariant& v);

} // namespace qo
