#pragma once
// The tier tab of the catalogue window: which end-element places and
// dampers the first and last sections of the tier allow, and the options
// that are cleared where a place is not allowed, when the tab is chosen and
// when the unit's sections have changed.
#include <array>
#include <cstdint>

#include "model/Model.h"

namespace qo {

// What the end-element boxes show for a tier.
struct EndElementView {
    // Frames of the four places: horizontal left, horizontal right,
    // top left and top right (Frame2..Frame5).
    std::array<bool, 4> frameShown{true, true, false, false};
    bool leftDamperShown = true;  // box 0
    bool rightDamperShown = true; // box 2
    std::array<std::uint8_t, 8> value{}; // box values, from EndOpt
};

// Selects tab `tab` (1 lower tier, 2 upper tier): sets TabTier, reads the
// box values from EndOpt, applies the place rules of the family to every
// position and clears the options of the places that are not shown.
EndElementView SelectTierTab(Model& m, int tab);

// After the unit's sections changed and were laid out again: clears, on
// both tiers, the end-element options that the tiers' first and last
// sections no longer allow (the places and dampers the tier tab would hide)
// and every option of a tier without sections; the other options stay.
// True when an option was cleared.
bool DropImpossibleEndOptions(Model& m);

// After the section list changed and the unit was laid out anew: the user's
// end-element options stay, except those DropImpossibleEndOptions drops;
// when one went, the section tables and the drawing are made again.
void PrReset(Model& m);

// An end-element box clicked: stores its value for the tier shown, redraws
// the unit and invalidates it as the user's change (DataCh), which ends its
// run and names it with its end elements; the value it already holds
// changes nothing.
void ClickEndElementBox(Model& m, int index, std::uint8_t value);

} // namespace qo
