#pragma once
// The speeds the compact selection runs a compact fan with a wheel of its
// own at, read from the compact catalogue's rows as the series loader and
// the selection read them (channel/CompactVariants.cpp).
#include <string>
#include <vector>

#include "platform/CatalogueKeyColumns.h"

namespace qo {

// The compact catalogue's table of its fans.
inline constexpr const char* kCompactFansTable = "JXO";

// 3300 rpm: the highest speed the selection regulates a compact fan to,
// whatever its reference speed.
constexpr float kRegulatedTopSpeed = 3300;

// A compact fan's key of its sound bands (its row of "Fan", as KeyText
// gives it) and the highest speed the selection runs it at, rpm.
struct CompactFanTopSpeed {
    std::string fan;
    double speed;
};

// Of each of the first fans of kCompactFansTable (compact_fan_column::kEfficiencyFans,
// those with a wheel of its own) in the tables `compact` of the compact
// catalogue, in row order: the highest of its motor's speed in every
// edition's motor table, where the selection may run it at motor speed,
// and of its reference speed, at most kRegulatedTopSpeed and rounded as the
// selection rounds it, where it may regulate it. A fan whose "Fan" or motor
// row is not there is left to the check of its keys (a speed of 0 here).
std::vector<CompactFanTopSpeed> CompactFanTopSpeeds(OpenedTables& compact);

} // namespace qo
