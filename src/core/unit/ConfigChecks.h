#pragma once
// Rules a sectional or compact unit must keep before and during a run.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Configuration rules of the composed unit; shows the message of the first
// violated rule (the two-tier size and humidification messages are shown
// all). Returns 1 to go on, 0 to stop.
std::uint8_t chkConfig(Model& m, Prompt& prompt);

// The upper tier may stand out over the lower one by at most 105 mm at
// either end. Returns 1 to go on, 0 to stop; the message then names the
// fan sections the run lengthened, which the stop shortens again.
std::uint8_t chkTopLength(Model& m, Prompt& prompt);

// Sections A1/A2 with a large fan wheel and a strong motor need belt drive.
// Returns 1 to go on, 0 to stop.
std::uint8_t chkA1A2(Model& m, Prompt& prompt);

// The message of a fan selection that found nothing (found = 0).
void MsgNoVariants(Model& m, Prompt& prompt, std::uint8_t found);

} // namespace qo
