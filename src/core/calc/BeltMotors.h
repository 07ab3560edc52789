#pragma once
// The motors and belt transmissions of a belt-driven wheel: the motor
// table's motors of the unit size and the ratios of table "Rates".
#include <optional>
#include <vector>

#include "model/Model.h"

namespace qo {

// A motor (its key in the motor table) and the belt transmission that turns
// the wheel.
struct BeltTransmission {
    double motorKey = 0;
    double ratio = 0;
    bool beltA = true; // belt type "2A", else "3B"
};

// The motor the belt drive's search accepted last: its key and its power,
// kW, which gives the belt type (BeltTypeA).
struct BeltMotorChoice {
    double key = 0;
    float power = 0;
};

// A motor below 15 kW drives the wheel with belt type "2A", one of 15 kW or
// more with "3B".
bool BeltTypeA(float motorPower);

// The most power the motor search takes for a motor power N, kW: twice N,
// at least 2.2 kW.
float MotorPowerBound(float N);

// The motor search for the wheel of circuit CurSide (FanMark) at fan speed
// n and motor power N: the motors of the unit size (not the one the size and
// wheel exclude, up to the wheel's largest power, more than `above` kW), each
// against every 2A ratio, a candidate within 61 rpm of the deviation of the
// one before and within the power bound (MotorPowerBound at first), which
// each candidate lowers to its own power; a candidate below 7.5 kW, or whose
// fan turns at most 1.4 times as fast as the motor, is accepted, its speed
// written to MotRec. None when no candidate is accepted.
std::optional<BeltMotorChoice> SearchBeltMotor(Model& m, float n, float N, float above);

// The ratio of "Rates" closest to k for belt type "2A" (else "3B"); the
// earliest of equals; none when every ratio lies 100 or more from k.
std::optional<double> ClosestBeltRatio(const Model& m, bool beltA, double k);

// A transmission the motor table and "Rates" offer for the wheel: the fan
// speed it gives, rpm, and its motor's power, kW.
struct OfferedTransmission {
    BeltTransmission t;
    float speed = 0, power = 0;
};

// Every motor of the unit size the wheel of circuit CurSide takes (not its
// excluded one, up to its largest power) with every ratio of its belt type
// (BeltTypeA) that turns the wheel within its largest speed, and a
// motor of 7.5 kW or more at most 1.4 times as fast as the fan; in the
// tables' order.
std::vector<OfferedTransmission> OfferedTransmissions(const Model& m);

} // namespace qo
