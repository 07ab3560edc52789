#include "run/SizeCheck.h"

#include <limits>
#include <string>

#include "inputs/MainInputs.h"
#include "numbers/Numbers.h"
#include "platform/SectionElements.h"
#include "texts/LangText.h"
#include "unit/ElementComposition.h"

namespace qo {

namespace {

// Air-flow limits by unit size, m3/h.
struct SizeLimits {
    int size;
    std::int32_t standard, recovery, humidifier, minimum;
};

constexpr SizeLimits kLimits[] = {
    {6, 14500, 11300, 9400, 3500},     {7, 17500, 15000, 11600, 3500},   {8, 21500, 17800, 14600, 3500},
    {12, 25500, 23000, 17700, 6300},   {20, 35000, 30800, 24800, 10000}, {25, 55000, 50000, 40500, 10000},
    {30, 67000, 75000, 40500, 20000},  {35, 82000, 75000, 40500, 30000},
};
constexpr std::int32_t kHumidifierOther = 40500;
constexpr std::int32_t kPlateRecoveryCut = 44000;

const SizeLimits* LimitsOf(int size)
{
    for (const SizeLimits& l : kLimits)
        if (l.size == size) return &l;
    return nullptr;
}

std::uint8_t RecoveryCode(const Model& m) { return m.sections.SecType[m.sections.PosRec]; }

std::int32_t RecoveryColumn(const Model& m, const SizeLimits* l, std::int32_t previous)
{
    if (l == nullptr) return previous;
    const std::uint8_t code = RecoveryCode(m);
    if ((code == 42 || code == 43) && l->recovery > kPlateRecoveryCut) return kPlateRecoveryCut;
    return l->recovery;
}

const LangText kFlowTooHigh{"Заданная производительность превышает максимальную для данной установки! Расчёт производиться не будет!",
                            "Air flow is too high! Calculation is stop!"};
const LangText kFlowTooLow{"Заданная производительность меньше минимальной для данной установки! Расчёт производиться не будет!",
                           "Air flow is too low! Calculation is stop!"};

void Say(Prompt& prompt, const std::string& text) { prompt.Show(text, PromptIcon::Exclamation); }

std::string VelocityTooHigh(const Model& m, float limit)
{
    return (m.unit.LangEng == 0 ? "Скорость воздуха в сечении установки превышает " : "Air velocity is too high. Limit: ") +
           SingleText(limit) + " м/с!";
}

bool StreamHolds(const Model& m, int j, std::initializer_list<const char*> names)
{
    const SectionList& sec = m.sections;
    for (int i = 1; i <= sec.NSec; ++i) {
        if (sec.SecStream[i] != j) continue;
        for (int slot = 1; slot <= sec.SecNElm[i]; ++slot)
            for (const char* name : names)
                if (sec.ElmName[i][slot] == name) return true;
    }
    return false;
}

// Moves the size list by `step` entries; false when there is no such entry.
bool MoveSize(Model& m, int step)
{
    const ListState& sizes = m.view.main.Combo2;
    const int next = sizes.ListIndex + step;
    if (next < 0 || next > static_cast<int>(sizes.List.size()) - 1) return false;
    SelectUnitSize(m, next);
    return true;
}

float ShownVelocity(const Model& m, int j) { return static_cast<float>(Val(m.view.main.Text1[j].Text)); }

// How stream j misses the size now chosen, tested in this order: the face
// velocity of its coils, its least flow, its largest flow (the supply's by
// both rules).
enum class Misfit { None, Velocity, TooLow, TooHigh };

Misfit StreamMisfit(const Model& m, int j)
{
    const std::uint8_t size = m.unit.SizeNo;
    const float flow = m.circuits.AirFlowIn[j];
    constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();
    if (ShownVelocity(m, j) > VelocityLimit(m, j)) return Misfit::Velocity;
    if (flow < MinFlow(size, 0)) return Misfit::TooLow;
    if (flow > MaxFlowSecondRule(m, size, kNoLimit)) return Misfit::TooHigh;
    if (j == 0 && flow > MaxFlowFirstRule(m, size, kNoLimit)) return Misfit::TooHigh;
    return Misfit::None;
}

// The streams before stream j all fit the size now chosen.
bool EarlierStreamsFit(const Model& m, int j)
{
    for (int k = 0; k < j; ++k)
        if (StreamMisfit(m, k) != Misfit::None) return false;
    return true;
}

// Moves the size by `step` entries for stream j. False, with the size as it
// was, when the list has no such entry or when the move takes the size from
// an earlier stream's limits: no size fits both streams.
bool MoveForStream(Model& m, int j, int step)
{
    if (!MoveSize(m, step)) return false;
    if (EarlierStreamsFit(m, j)) return true;
    MoveSize(m, -step);
    return false;
}

// Tells why the stream does not fit; the run stops.
std::uint8_t Refuse(const Model& m, Prompt& prompt, int j, Misfit misfit)
{
    switch (misfit) {
    case Misfit::Velocity: Say(prompt, VelocityTooHigh(m, VelocityLimit(m, j))); break;
    case Misfit::TooLow: Say(prompt, kFlowTooLow.In(m.unit.LangEng)); break;
    case Misfit::TooHigh:
    case Misfit::None: Say(prompt, kFlowTooHigh.In(m.unit.LangEng)); break;
    }
    return 0;
}

} // namespace

std::int32_t MaxFlowFirstRule(const Model& m, int size, std::int32_t previous)
{
    const SizeLimits* l = LimitsOf(size);
    std::int32_t max = l ? l->standard : previous;
    const std::uint8_t code = RecoveryCode(m);
    if (m.sections.PosRec != 0 && (code == 42 || code == 43 || code == 44 || code == 55 || code == 56))
        max = RecoveryColumn(m, l, max);
    if (m.sections.PosHum != 0 && m.sections.SecType[m.sections.PosHum] == 62) max = l ? l->humidifier : kHumidifierOther;
    return max;
}

std::int32_t MaxFlowSecondRule(const Model& m, int size, std::int32_t previous)
{
    const SizeLimits* l = LimitsOf(size);
    if (m.sections.PosRec == 0 && m.sections.PosHum == 0) return l ? l->standard : previous;
    return RecoveryColumn(m, l, previous);
}

std::int32_t MinFlow(int size, std::int32_t previous)
{
    const SizeLimits* l = LimitsOf(size);
    return l ? l->minimum : previous;
}

float VelocityLimit(const Model& m, int j)
{
    float limit = 7.0f;
    const std::uint8_t code = RecoveryCode(m);
    const bool noRecovery = m.sections.PosRec == 0 || code == 46;
    if (StreamHolds(m, j, {kHeaterCoilDesignation}) && noRecovery && m.sections.PosHum == 0) limit = 4.6f;
    if (StreamHolds(m, j, kCoolerDesignations)) limit = 4.1f;
    return limit;
}

std::uint8_t SizeByVelocity(Model& m, Prompt& prompt)
{
    ElmtChart(m);
    bool changed = false;
    std::int32_t limit = MaxFlowFirstRule(m, m.unit.SizeNo, 0);
    while (m.circuits.AirFlowIn[0] > limit) {
        if (!MoveSize(m, 1)) {
            Say(prompt, kFlowTooHigh.In(m.unit.LangEng));
            return 0;
        }
        changed = true;
        limit = MaxFlowFirstRule(m, m.unit.SizeNo, limit);
    }
    std::uint8_t result = 0;
    // Each stream moves the size for its coils' face velocity (up) or its
    // least flow (down); a flow above the largest of the size it settled on
    // stops the run at that size. A move that takes the size away from an
    // earlier stream's limits is taken back, and the stream that asked for
    // it does not fit: no size fits both streams.
    for (int j = 0; j <= m.sections.TwoTier; ++j) {
        if (StreamMisfit(m, j) == Misfit::Velocity) {
            while (StreamMisfit(m, j) == Misfit::Velocity) {
                if (!MoveForStream(m, j, 1)) return Refuse(m, prompt, j, Misfit::Velocity);
                changed = true;
            }
        } else {
            limit = MinFlow(m.unit.SizeNo, limit);
            while (m.circuits.AirFlowIn[j] < limit) {
                if (!MoveForStream(m, j, -1)) return Refuse(m, prompt, j, Misfit::TooLow);
                changed = true;
                limit = MinFlow(m.unit.SizeNo, limit);
            }
        }
        // The stream at the size it settled on: its velocity, least and largest flow.
        if (const Misfit misfit = StreamMisfit(m, j); misfit != Misfit::None) return Refuse(m, prompt, j, misfit);
        if (changed) Say(prompt, kSizeChanged.In(m.unit.LangEng));
        result = 1;
    }
    return result;
}

} // namespace qo
