#include "unit/ElectricHeaterDrops.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "unit/DropCurves.h"
#include "unit/FailedElementDrop.h"

namespace qo {
namespace {

// The curve model of an electric heater of power `kW` in size `size`.
struct HeaterModel {
    float kW;
    std::uint8_t size, model;
};

// clang-format off
// The smallest size's 3 and 4.5 kW heaters take the curves of the 6 and
// 12 kW heaters of the next size: a heater that passes air has a drop.
constexpr HeaterModel kRectangularHeaters[] = {
    {3, 1, 18}, {4.5f, 1, 20},
    {6, 2, 18}, {7.5f, 3, 17}, {7.5f, 4, 17}, {12, 2, 20},
    {15, 3, 19}, {15, 4, 19}, {15, 5, 18}, {15, 6, 17}, {15, 7, 16}, {15, 8, 16},
    {22.5f, 3, 20}, {22.5f, 4, 20}, {22.5f, 5, 19}, {22.5f, 6, 18},
    {30, 5, 20}, {30, 6, 19}, {30, 7, 17}, {30, 8, 16}, {30, 9, 16},
    {45, 7, 17}, {45, 8, 16}, {45, 9, 17}, {45, 10, 17},
    {60, 7, 18}, {60, 8, 16}, {60, 9, 17}, {60, 10, 17},
};
constexpr HeaterModel kRoundHeaters[] = {
    {0.5f, 1, 13}, {0.5f, 2, 13}, {1.5f, 1, 13}, {1.5f, 2, 13},
    {2, 1, 14}, {2, 2, 13}, {2, 3, 14}, {2.5f, 1, 14}, {2.5f, 2, 15},
    {3, 2, 15}, {3, 3, 14}, {3, 4, 14}, {4.5f, 3, 14},
    {6, 3, 14}, {6, 4, 14}, {6, 5, 13}, {6, 6, 13},
    {9, 4, 14}, {9, 5, 13}, {9, 6, 13},
    {12, 4, 15}, {12, 5, 14}, {12, 6, 14}, {15, 5, 13}, {15, 6, 13}, {18, 6, 13},
};
// clang-format on

} // namespace

float ElectricHeaterDrop(HeaterCurves curves, float kW, int size, float v)
{
    const bool round = curves == HeaterCurves::Round;
    const std::span<const HeaterModel> table = round ? std::span<const HeaterModel>(kRoundHeaters) : kRectangularHeaters;
    const int lineSize = curves == HeaterCurves::Compact ? size + 1 : size;
    const auto dropOf = [&](const HeaterModel& h) { return (round ? dPpolyL(v, h.model) : dPpoly(v, h.model)).value_or(0.0f); };
    std::vector<HeaterModel> ofSize;
    for (const HeaterModel& h : table) {
        if (h.size != lineSize) continue;
        if (h.kW == kW) return dropOf(h);
        ofSize.push_back(h);
    }
    if (kW != 0) return 0;
    const std::optional<HeaterModel> largest = LargestDropChoice(ofSize, dropOf);
    return largest ? dropOf(*largest) : 0.0f;
}

} // namespace qo
