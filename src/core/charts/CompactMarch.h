#pragma once
// The march along a compact fan's curve at its running speed, one step of
// 1 m3/h at the reference speed at a time, that settles the duty point of
// the fan in the unit: the one home of the duty rule, which the fan chart
// (FanDrawJXO) draws along and the variant enumeration asks beforehand.
#include <cstdint>
#include <optional>

#include "model/Model.h"

namespace qo {

// The duty point a march settles: its flow (m3/h), fan pressure (Pa) and the
// surplus throttled away (Pa, 0 for a speed-regulated fan); `settled` is
// false where no step meets the rule (a fan at motor speed then stands at
// the last step that was a candidate).
struct CompactDuty {
    bool settled = false;
    float flow = 0, pressure = 0;
    int throttling = 0;
};

// Whether the fans of the compact fan section of code `fanCode` give their
// efficiency, %, as their second curve: the sections whose wheel stands in
// a casing (filter, heater and fan; the fan sections "V1" and "V2"). A plug
// fan's second curve is its shaft power, W.
bool EfficiencyCurve(int fanCode);

// Whether a speed-regulated fan giving `fan` Pa meets a system asking
// `system` Pa: the system lies within 5 Pa below the fan. The one home of
// that rule, which the march and the enumeration's speed search take.
bool CompactFanMeetsTheSystem(float fan, float system);

// Catalogue fan `row` of a compact unit at a running speed, against the
// system of the side on display (CurSide): the one home of the pressure
// the fan gives and the pressure the system asks at a working flow, which
// the march and the enumeration's searches take, so that they find one
// meeting point.
class CompactFanSystem {
public:
    // `runningSpeed` rpm; 0 the motor speed.
    CompactFanSystem(const Model& m, int row, float runningSpeed);

    // The reference speed over the running speed.
    float Ratio() const { return q_; }
    // The pressure at the reference speed at reference-speed flow x where
    // the unit's working flow is L, m3/h: a plug fan's curve gives the
    // total pressure, which the dynamic pressure of the unit's section at
    // L lessens.
    float ReferencePressure(float x, float L) const;
    // The pressure at the running speed at working flow L, m3/h.
    float Pressure(float L) const { return ReferencePressure(L * q_, L) / (q_ * q_); }
    // What the system asks at working flow L: the entered free pressure
    // along the system's parabola and the unit's loss there (Pa).
    float Demand(float L, float loss) const;

private:
    const Model& m_;
    int row_;
    bool plugFan_ = false;
    float q_ = 1, k_ = 0, rho_ = 0;
};

class CompactMarch {
public:
    // One step: the flow at the running speed, the fan pressure at the
    // reference speed and at the running speed, and what the system asks.
    struct Point {
        float x = 0, L = 0, P = 0, Pf = 0, demand = 0;
    };

    // The march of catalogue fan `row` on the side on display (CurSide), at
    // `runningSpeed` (rpm; 0 the motor speed), against the system of the
    // entered free pressure and the unit's elements as they stand.
    CompactMarch(Model& m, int row, std::int16_t runningSpeed);

    float Ratio() const { return fan_.Ratio(); }

    // The last flow at the reference speed the march reaches.
    float Last() const { return Lmax_ * fan_.Ratio(); }
    // The number of the last whole step, -1 for none.
    int LastStep() const;

    // The step at reference-speed flow x: sets the side's working flow and
    // works out the section drops there (dPElementsJXO).
    Point At(float x);

    // A speed-regulated fan runs at the entered flow, the flow its speed
    // was chosen for, where it meets the system there: true when the duty
    // settles there. Taken before the steps.
    bool TakeTheEnteredFlow();

    // Takes the step into the duty rule; true once the duty is settled.
    // A speed-regulated fan that does not meet the system at the entered
    // flow runs where its curve meets the system: at the first step that
    // meets it, or at the crossing between two steps. A fan at motor speed
    // runs at the first step at or beyond the entered flow, or where the
    // system meets its curve (at the crossing between steps), or at the
    // end, whose surplus the allowed throttling takes.
    bool Take(const Point& point);

    const CompactDuty& Duty() const { return duty_; }

private:
    static std::optional<Point> Crossing(const Point& point, const Point* previous);
    // The point at working flow L, reference-speed flow x, where the fan
    // gives P Pa at the reference speed.
    Point Evaluate(float x, float L, float P);

    Model& m_;
    CompactFanSystem fan_;
    bool regulated_ = false;
    float Lmax_ = 0, allowed_ = 0, entered_ = 0;
    std::optional<Point> previous_;
    CompactDuty duty_;
};

// The duty point catalogue fan `row` at `runningSpeed` (0 the motor speed)
// settles on the side on display, marched without drawing. The side's
// working flow and drops are left as the march leaves them.
CompactDuty CompactFanDuty(Model& m, int row, std::int16_t runningSpeed);

} // namespace qo
