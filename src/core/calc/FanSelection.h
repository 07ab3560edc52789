#pragma once
// Fan, motor and drive selection of one fan circuit of a sectional unit
// (circuit CurSide) by frequency regulation or direct drive, and the results
// it writes into the section table and the result boxes.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Frequency regulation: walks "EngineF" for the unit size; per variant the
// lowest speed from 0.7 times the motor speed that meets the required point
// within 30 Pa on the fan's curve (the required flow within the curve's
// largest flow at that speed, where the catalogue gives the fan), keeps the
// motor above the peak shaft power and 8 % above the duty power; the admissible variant with the smallest non-zero "frq"
// ranking wins (a later one on a tie), with no throttling (Text12 "0").
// Under the combined method a better direct variant applied before stays.
void FanSelFrq(Model& m, Prompt& prompt);

// Direct drive at the motor's speed: walks "EngineD"; a variant is one whose
// fan meets the system (free pressure and unit loss) at or above the lower
// deviation, whatever the free pressure; its duty point is the first flow
// from the lower deviation, in steps of 30 m3/h, where the system needs more
// than the fan gives; a fan above the upper deviation is throttled
// to the required flow (at most 800 Pa; least throttling first, then the
// smallest "Dir" ranking). Applies the variant with its inlet gap and shows
// its throttling (Text12). Finding nothing leaves no throttling and an empty
// box, and reports no variant, unless the combined method leaves the choice
// to frequency regulation.
void FanSelDirect(Model& m, Prompt& prompt);

// Frequency regulation only where needed: direct drive first, then frequency
// regulation against its ranking.
void FanSelFrqOrDir(Model& m, Prompt& prompt);

// A catalogue table the selection needs and cannot read: its database file
// ("Qo.db", "Frq.db") and its name; both empty when every table is read.
struct UnreadTable {
    std::string file, table;
    bool operator==(const UnreadTable&) const = default;
};

// The first table the selection by the method of the properties window
// (view.props.Combo2) reads and cannot read: the fan table "Fans" of Qo.db
// (every method), then the ranking tables of Frq.db, "Dir" for direct drive
// and "frq" for frequency regulation (both for the combined method, none
// for belt drive). A table is not read when it is missing, when a column
// whose numbers the selection takes holds a text that is no number, or, for
// a ranking table, when none of its rows names a variant (a damaged file).
UnreadTable UnreadSelectionTable(const Model& m);

// Writes the section drops of the circuit (and the streams of a two-tier
// unit) into the section table, the unit loss and free pressure into the
// result boxes, and disables Run until the next invalidation.
void ResGridFill(Model& m);

// The selections' shared arithmetic, for the belt drive and the tests.
namespace fan_duty {
// Air density of the selections: that of every fan's system (SystemAirDensity).
float Density();
// Network factor K = FreeP / (AirFlowIn / 3600 * density)^2 of circuit s.
float NetworkFactor(const Model& m, int s);
// Pressure the system needs at the working flow of circuit s, Pa.
float SystemPressure(const Model& m, int s, float K);
// Flow q (m3/h) at the largest speed lies on the fan's curve of circuit s,
// which ends at its largest flow.
bool WithinCurve(const Model& m, int s, double q);
// Fan static pressure at the largest speed at flow q (m3/h), Pa.
double FanPressure(const Model& m, int s, double q);
// One of the fan-selection limits (Text18..Text20): its value, 100 when not a number.
float SelectionLimit(const std::string& text);
// The motor reserve message when the motor's power over the shaft power
// stays below `least` (1 for the variant selections: a motor weaker than the
// shaft power).
void MotorReserveCheck(Model& m, Prompt& prompt, float least = 1);
} // namespace fan_duty

} // namespace qo
