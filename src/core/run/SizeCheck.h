#pragma once
// Check of a sectional unit's size against its air flows and the face
// velocity of its coils before a run.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "texts/LangText.h"

namespace qo {

// Largest air flow of unit size `size`, m3/h, by the first rule (the
// heat-recovery column for recovery codes 42, 43, 44, 55, 56, the spray
// humidifier column for a humidifier) or the second rule (the heat-recovery
// column whenever a two-tier position or a humidifier is occupied);
// `previous` stands for a size the table does not list.
std::int32_t MaxFlowFirstRule(const Model& m, int size, std::int32_t previous);
std::int32_t MaxFlowSecondRule(const Model& m, int size, std::int32_t previous);
// Smallest air flow of the size, m3/h; `previous` for a size not listed.
std::int32_t MinFlow(int size, std::int32_t previous);
// Face-velocity limit of stream j, m/s: 7, 4.6 with a water heater and no heat
// recovery or humidifier, 4.1 with a cooler.
float VelocityLimit(const Model& m, int j);

// The warning that the check moved the size; the run goes on after it.
inline constexpr LangText kSizeChanged{
    "Внимание! Автоматически был изменён типоразмер установки для соответствия заданной производительности рекомендуемому типоразмеру!",
    "Attention! Unit size was changed automatically (with velocity recommendations)!"};

// Moves the unit size list one entry at a time (as the user would choose a
// size) until the supply flow, the coil velocity of each stream and the
// smallest flow fit, telling the user when it moved; stops with a message
// when no size fits, or when a stream's flow exceeds the largest of the size
// it settled on (the size is not moved for that). It goes on only at a
// size every stream fits: a move that one stream asks for and that takes
// the size from an earlier stream's limits is taken back, and the run stops
// with the message of the stream that asked for it. Returns 1 to go on,
// 0 to stop.
std::uint8_t SizeByVelocity(Model& m, Prompt& prompt);

} // namespace qo
