#include "channel/HeaterStages.h"

#include <vector>

namespace qo {

namespace {

struct SizeStages {
    int size;
    std::vector<HeaterStage> stages; // largest power first
    const char* list;                // as the shortage message names them
};

const std::vector<SizeStages> kRectangular{
    {1, {{4.5F, 2}, {3, 1}}, "3, 4.5 кВт(kW)"},
    {2, {{12, 4}, {6, 3}}, "6, 12 кВт(kW)"},
    {3, {{22.5F, 7}, {15, 6}, {7.5F, 5}}, "7.5, 15, 22.5 кВт(kW)"},
    {4, {{22.5F, 10}, {15, 9}, {7.5F, 8}}, "7.5, 15, 22.5 кВт(kW)"},
    {5, {{30, 13}, {22.5F, 12}, {15, 11}}, "15, 22.5, 30 кВт(kW)"},
    {6, {{30, 16}, {22.5F, 15}, {15, 14}}, "15, 22.5, 30 кВт(kW)"},
    {7, {{60, 20}, {45, 19}, {30, 18}, {15, 17}}, "15, 30, 45, 60 кВт(kW)"},
    {8, {{60, 24}, {45, 23}, {30, 22}, {15, 21}}, "15, 30, 45, 60 кВт(kW)"},
    {9, {{60, 27}, {45, 26}, {30, 25}}, "30, 45, 60 кВт(kW)"},
    {10, {{60, 29}, {45, 28}}, "45, 60 кВт(kW)"},
};

const std::vector<SizeStages> kRound{
    {1, {{2.5F, 4}, {2, 3}, {1.5F, 2}, {0.5F, 1}}, "0.5,1.5, 2, 2.5 кВт (kW)"},
    {2, {{3, 8}, {2.5F, 7}, {2, 6}, {1.5F, 5}}, "1.5, 2, 2.5, 3 кВт (kW)"},
    {3, {{6, 12}, {4.5F, 11}, {3, 10}, {2, 9}}, "2, 3, 4.5, 6 кВт (kW)"},
    {4, {{12, 16}, {9, 15}, {6, 14}, {3, 13}}, "3, 6, 9, 12 кВт (kW)"},
    {5, {{15, 20}, {12, 19}, {9, 18}, {6, 17}}, "6, 9, 12, 15 кВт (kW)"},
    {6, {{18, 25}, {15, 24}, {12, 23}, {9, 22}, {6, 21}}, "6, 9, 12, 15, 18 кВт (kW)"},
};

const SizeStages* StagesOf(UnitFamily family, int size)
{
    const std::vector<SizeStages>* table = nullptr;
    switch (family) {
    case UnitFamily::RectangularLine: case UnitFamily::SecondRectangularLine: table = &kRectangular; break;
    case UnitFamily::RoundLine: table = &kRound; break;
    default: return nullptr;
    }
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

std::string StageList(UnitFamily family, int size)
{
    const SizeStages* s = StagesOf(family, size);
    return s == nullptr ? std::string() : s->list;
}

} // namespace qo
