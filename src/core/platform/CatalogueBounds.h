#pragma once
// What a catalogue may hold where a reader takes a number, and why; every
// other value is damage of its file and table, named as such and never
// used. The columns are those of platform/CatalogueColumns.h and
// platform/SeriesColumns.h.
#include <functional>
#include <vector>

#include "platform/Catalogue.h"

namespace qo {

// 2^24: from here on a flow marched in steps of 1 m3/h in single precision
// stops advancing (x + 1 == x).
constexpr double kLongestMarch = 16777216.0;

// 2^16 rpm: the selections walk a fan's speed 1 rpm at a time up to its
// largest speed; no fan wheel comes within a tenth of this speed.
constexpr double kFastestSpeed = 65536.0;

enum class ValueBound {
    // A curve coefficient: any sign, but a finite number that single
    // precision holds, the width the catalogue keeps its numbers in.
    Coefficient,
    // A flow, pressure, speed, power, current, mass, dimension or ranking:
    // as a coefficient, and never negative, which no such quantity is.
    Amount,
    // A fan's largest flow, m3/h: above 0, since the fan curve is walked
    // in steps of a part of it, and below kLongestMarch, which the march
    // along the fan curve could not pass; no fan comes near it.
    LargestFlow,
    // A fan's or motor's speed, rpm: above 0, since the charts divide by
    // it, and below kFastestSpeed.
    Speed,
};

// True when number v is within `bound`.
bool ValueFits(double v, ValueBound bound);

// True when field value v holds a number within `bound`: a number, or a
// text that reads as one; an empty field (Null) holds none.
bool FieldFits(const Variant& v, ValueBound bound);

// One column a reader takes a number from, with its bound.
struct BoundColumn {
    int column;
    ValueBound bound;
};

// True when a fan curve (pressure or power by flow) gives a finite value
// that is not negative everywhere inside the fan's flow range, from no flow
// up to (not including) its largest flow, where a pressure curve may end at
// zero. Checked at even steps of the range.
bool CurveHoldsInFlowRange(const std::function<double(double)>& curve, double largestFlow);

// The columns of the catalogue tables the selections read, with their bounds.

// A fan row of a series catalogue (CatData, platform/SeriesColumns.h): its
// numbers are amounts; one of them is the fan's largest flow, and a compact
// fan's row holds its reference speed, by which its chart scales the
// motor's speed.
struct SeriesFanRow {
    int largestFlow;
    int speed; // -1: none bounded as a speed
    constexpr ValueBound Bound(int k) const
    {
        return k == largestFlow ? ValueBound::LargestFlow : k == speed ? ValueBound::Speed : ValueBound::Amount;
    }
};
constexpr SeriesFanRow kLineFanRow{0, -1};    // the duct lines and the monoblocks
constexpr SeriesFanRow kCompactFanRow{0, 2};  // "Fan" of the compact units
constexpr SeriesFanRow kMiniFanRow{2, -1};    // the mini supply units
constexpr SeriesFanRow kRoofFanRow{1, -1};    // the roof fans

// "Fans" (Qo): the fan's limits are amounts, the curves coefficients; the
// pressure curve is checked within the fan's flow range besides.
const std::vector<BoundColumn>& FanTableBounds();

// "frq" and "Dir" (Frq): the variant number and its ranking are amounts.
const std::vector<BoundColumn>& RankingTableBounds();

} // namespace qo
