/*
 * Computes the horizontal extents of a duct line's elements along its drawing. Each element's
 * width comes from its section code, its options and the cell width CellW, and the family's
 * drawing style chooses between a rectangular and a round set of widths. LayDuctLine walks
 * positions 1 to NSec from the line's start. For each position it writes the left edge into SecX1,
 * adds the width and writes the right edge into SecX2, so each element begins where the one before
 * it ends.
 */
#include "unit/DuctLineLayout.h"

#include <algorithm>

#include "model/UnitFamily.h"
#include "unit/ChannelLine.h"

namespace qo {

namespace {

constexpr int kCassetteFilter = 2; // second option of a filter

// Converts a position to an index for the model's arrays; no range check is made here.
std::size_t At(int pos) { return static_cast<std::size_t>(pos); }

// Flexible connectors of a rectangular line's fan by its first option: two
// for 2, one (on its right) for any other value but 0.
int FanConnectors(int option) { return (option == 2 ? 1 : 0) + (option != 0 ? 1 : 0); }

// Rectangular widths by section code. A fan with option 2 gets two connectors, so with W = 30 it
// takes 60 + 2 * 10 = 80. A filter whose second option is 2 takes half a cell.
float RectangularAdvance(const Model& m, int pos)
{
    const float W = m.unit.CellW;
    const auto& options = m.elements.ElmOpt[At(pos)];
    switch (m.sections.SecType[At(pos)]) {
    case duct::kDamper: return W / 2;
    case duct::kFilter: return options[1] == kCassetteFilter ? W / 2 : W;
    case duct::kHeater:
    case duct::kCooler: return W;
    case duct::kFan:
    case duct::kFan6: return 2 * W + static_cast<float>(FanConnectors(options[0])) * (W / 3);
    case duct::kSilencer: return 3 * W;
    case duct::kRecuperator:
    case duct::kMixing: return 2 * W;
    case duct::kMonoblock: return 5 * W;
    default: return 0;
    }
}

// Round pieces add two flanges of W/5 each; fans carry no flanges. With W = 50 the flanges are 20,
// so a heater with option 0 takes 70 and any other option takes 120.
float RoundAdvance(const Model& m, int pos)
{
    const float W = m.unit.CellW;
    const float flanges = 2 * (W / 5);
    const int option = m.elements.ElmOpt[At(pos)][0];
    switch (m.sections.SecType[At(pos)]) {
    case duct::kDamper:
    case duct::kReturnValve: return flanges + W / 2;
    case duct::kFilter: return flanges + W;
    case duct::kHeater: return flanges + (option == 0 ? W : 2 * W);
    case duct::kFan:
    case duct::kFan6: return 2 * W + W / 5;
    case duct::kSilencer: return (option == 1 ? 2.3f : 3.0f) * W + flanges;
    default: return 0;
    }
}

} // namespace

bool RoundDuctDrawing(const Model& m) { return Traits(m).drawing == FamilyDrawing::RoundLine; }

float DuctLineStart(const Model& m) { return RoundDuctDrawing(m) ? m.unit.CellW : 1.1f * m.unit.CellW; }

float DuctElementAdvance(const Model& m, int pos)
{
    return RoundDuctDrawing(m) ? RoundAdvance(m, pos) : RectangularAdvance(m, pos);
}

void LayDuctLine(Model& m)
{
    SectionList& s = m.sections;
    // NSec is bounded by SecX1's last index, so a larger count never writes past the array; with
    // NSec 0 nothing is written.
    const int last = std::min<int>(s.NSec, static_cast<int>(s.SecX1.size()) - 1);
    float x = DuctLineStart(m);
    // Example on a rectangular line with W = 10: x starts at 11, and a damper of 5 gets SecX1 = 11
    // and SecX2 = 16; the next element starts at 16.
    for (int i = 1; i <= last; ++i) {
        s.SecX1[At(i)] = x;
        x += DuctElementAdvance(m, i);
        s.SecX2[At(i)] = x;
    }
}

} // namespace qo
