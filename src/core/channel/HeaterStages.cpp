/*
 * Looks up electric heater stages in fixed per-family tables of size to stages, each stage a power
 * with its variant code. TableOf picks a table by family and StagesOf finds the size's row. The
 * public lookups then choose a stage by need or by exact power, or list the row's powers. Families
 * and sizes without a row give none or an empty string.
 */
#include "channel/HeaterStages.h"

#include <vector>

#include "numbers/Numbers.h"

namespace qo {

namespace {

// Each row is kept in descending power, which SmallestSufficientStage and StageList rely on.
struct SizeStages {
    int size;
    std::vector<HeaterStage> stages; // largest power first
};

const std::vector<SizeStages> kRectangular{
    {1, {{4.5F, 2}, {3, 1}}},
    {2, {{12, 4}, {6, 3}}},
    {3, {{22.5F, 7}, {15, 6}, {7.5F, 5}}},
    {4, {{22.5F, 10}, {15, 9}, {7.5F, 8}}},
    {5, {{30, 13}, {22.5F, 12}, {15, 11}}},
    {6, {{30, 16}, {22.5F, 15}, {15, 14}}},
    {7, {{60, 20}, {45, 19}, {30, 18}, {15, 17}}},
    {8, {{60, 24}, {45, 23}, {30, 22}, {15, 21}}},
    {9, {{60, 27}, {45, 26}, {30, 25}}},
    {10, {{60, 29}, {45, 28}}},
};

const std::vector<SizeStages> kRound{
    {1, {{2.5F, 4}, {2, 3}, {1.5F, 2}, {0.5F, 1}}},
    {2, {{3, 8}, {2.5F, 7}, {2, 6}, {1.5F, 5}}},
    {3, {{6, 12}, {4.5F, 11}, {3, 10}, {2, 9}}},
    {4, {{12, 16}, {9, 15}, {6, 14}, {3, 13}}},
    {5, {{15, 20}, {12, 19}, {9, 18}, {6, 17}}},
    {6, {{18, 25}, {15, 24}, {12, 23}, {9, 22}, {6, 21}}},
};

// The rectangular lines designate the stages of their two smallest sizes
// (3, 4.5, 6 and 12 kW) whatever the size.
constexpr int kSizesDesignatedAtEverySize = 2;

// The families whose heaters take the rectangular stages: the two
// rectangular lines and the monoblock units, whose composition offers the
// same stages at its sizes.
bool RectangularFamily(UnitFamily family)
{
    return family == UnitFamily::RectangularLine || family == UnitFamily::SecondRectangularLine || family == UnitFamily::Monoblock;
}

// Families other than the rectangular ones and the round line have no table, so every lookup for
// them gives nothing.
const std::vector<SizeStages>* TableOf(UnitFamily family)
{
    if (RectangularFamily(family)) return &kRectangular;
    if (family == UnitFamily::RoundLine) return &kRound;
    return nullptr;
}

// Linear search; sizes absent from the table, such as rectangular size 11, give null.
const SizeStages* StagesOf(UnitFamily family, int size)
{
    const std::vector<SizeStages>* table = TableOf(family);
    if (table == nullptr) return nullptr;
    for (const SizeStages& s : *table)
        if (s.size == size) return &s;
    return nullptr;
}

} // namespace

std::optional<HeaterStage> SmallestSufficientStage(UnitFamily family, int size, float required)
{
    const SizeStages* s = StagesOf(family, size);
    if (s == nullptr) return std::nullopt;
    std::optional<HeaterStage> chosen;
    // Walking largest first, each sufficient stage overwrites the last, so the final one kept is
    // the smallest. Example: rectangular size 3 needing 10 kW keeps 22.5 and then 15, skips 7.5,
    // and gives 15 kW, variant 6.
    for (const HeaterStage& stage : s->stages)
        if (!(stage.kW < required)) chosen = stage;
    return chosen;
}

std::optional<HeaterStage> StageOfPower(UnitFamily family, int size, float kW)
{
    const SizeStages* s = StagesOf(family, size);
    if (s == nullptr) return std::nullopt;
    for (const HeaterStage& stage : s->stages)
        if (stage.kW == kW) return stage;
    return std::nullopt;
}

int StageVariant(UnitFamily family, int size, float kW)
{
    // Example: 12 kW at rectangular size 8 is found in size 2 and gives variant 4, before size 8
    // is searched.
    if (RectangularFamily(family))
        for (int smallest = 1; smallest <= kSizesDesignatedAtEverySize; ++smallest)
            if (const auto stage = StageOfPower(family, smallest, kW)) return stage->variant;
    const auto stage = StageOfPower(family, size, kW);
    return stage ? stage->variant : 0;
}

std::string StageList(UnitFamily family, int size)
{
    const SizeStages* s = StagesOf(family, size);
    if (s == nullptr) return {};
    std::vector<float> smallestFirst;
    // Reversed so the list reads smallest power first.
    for (auto stage = s->stages.rbegin(); stage != s->stages.rend(); ++stage) smallestFirst.push_back(stage->kW);
    return PowerList(smallestFirst) + (RectangularFamily(family) ? " кВт(kW)" : " кВт (kW)");
}

} // namespace qo
