/*
 * Checks catalogue values and fan curves against the bounds the header declares. ValueFits judges
 * a bare number and FieldFits extends it to variant fields holding numbers or texts. ColumnFits
 * and RowFits then add each column's allowances: an empty field, rows named by zeroIn, and a
 * largest key. The curve checks evaluate a curve at evenly spaced flows and test each value. The
 * column lists of two tables are each built once on first use.
 */
#include "platform/CatalogueBounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"

namespace qo {

namespace {

// Number of evenly spaced samples taken over a flow range.
constexpr int kCurveSteps = 64;
// The largest value a signed 16-bit field holds.
constexpr double kLargestRow = 32767;
constexpr double kLargestByte = 255;
constexpr double kLargestGap = 16383;

bool Whole(double v) { return v == std::floor(v); }

} // namespace

bool ValueFits(double v, ValueBound bound)
{
    // A non-finite value, or one beyond single precision's largest, fails every bound, Coefficient
    // included.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    switch (bound) {
    case ValueBound::Coefficient: return true;
    // Example: 1e-50 becomes 0 as a float and fails, while 0 itself passes.
    case ValueBound::Amount: case ValueBound::NumberText:
        // A reader that keeps it in single precision takes a value below
        // single precision's smallest as 0, which here means none.
        return v >= 0 && v < kLargestQuantity && (v == 0 || static_cast<float>(v) != 0);
    case ValueBound::Quantity: return v >= kSmallestQuantity && v < kLargestQuantity;
    case ValueBound::LargestFlow: return v >= 1 && v < kLongestMarch;
    case ValueBound::Speed: return v >= 1 && v < kFastestSpeed;
    case ValueBound::MotorSpeed: return v >= 1 && v <= kLargestRow;
    case ValueBound::Area: return v >= kSmallestQuantity && v < kLargestArea;
    case ValueBound::Dimension: return v >= 1 && v <= kLargestRow;
    case ValueBound::ShortAmount: return v >= 0 && v <= kLargestRow && (v == 0 || static_cast<float>(v) != 0);
    // Besides Coefficient, the only bound that accepts a negative value.
    case ValueBound::Gap: return std::fabs(v) <= kLargestGap && Whole(v);
    case ValueBound::SoundLevel: return v >= 0 && v < kLoudestLevel;
    case ValueBound::FanSoundLevel: return v > kQuietestFanLevel && v < kLoudestLevel;
    case ValueBound::WholeNumber: return v >= 0 && v <= kLargestRow && Whole(v);
    case ValueBound::Position: return v >= 1 && v <= kLargestRow && Whole(v);
    case ValueBound::BytePosition: return v >= 1 && v <= kLargestByte && Whole(v);
    // Any finite number passes here; FieldFits applies the text rules for these bounds.
    case ValueBound::Text: case ValueBound::RoundName: return true;
    }
    // Reached only for a value that is none of the listed members.
    return false;
}

bool RoundSeriesName(const std::string& name)
{
    // rfind from position 0 is a prefix test: "VIR200" matches, "XVIR" does not.
    return std::any_of(std::begin(kRoundSeriesNames), std::end(kRoundSeriesNames),
                       [&name](const char* series) { return name.rfind(series, 0) == 0; });
}

bool ShowsSomething(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

// True when a text is what a number beyond any bound is written as: an
// infinity or a NaN, signed or not, in any case.
bool NamesNoNumber(const std::string& text)
{
    // Blanks and signs are dropped wherever they stand, so "-Inf", " NaN " and even "in f" all
    // count.
    std::string word;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '+' && c != '-')
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word == "inf" || word == "infinity" || word == "nan";
}

bool FieldFits(const Variant& v, ValueBound bound)
{
    // A number goes straight to ValueFits. For RoundName a number falls through and fails, and so
    // does Null for every bound.
    if (v.isNumber() && bound != ValueBound::RoundName) return ValueFits(v.toDouble(), bound);
    if (!v.isText()) return false;
    const std::string text = v.toText();
    if (bound == ValueBound::Text) {
        if (!ShowsSomething(text) || NamesNoNumber(text)) return false;
        const auto number = ParseNumber(text);
        // For a Text bound, a text that does not read as a number passes; one that does must also
        // fit.
        return !number || ValueFits(*number, bound);
    }
    if (bound == ValueBound::RoundName) return RoundSeriesName(text);
    const auto number = ParseNumber(text);
    // For the other bounds, a text passes only when it reads as a number within the bound.
    return number && ValueFits(*number, bound);
}

int LeastKey(const BoundColumn& c)
{
    return c.bound == ValueBound::Position || c.bound == ValueBound::BytePosition ? 1 : 0;
}

// True when v, which fits the column's bound, is not above its largest key.
bool WithinMostKey(const Variant& v, const BoundColumn& c)
{
    // A mostKey of 0 or below means the column has no upper key.
    if (c.mostKey <= 0) return true;
    const std::optional<double> number = v.isNumber() ? std::optional<double>(v.toDouble()) : ParseNumber(v.toText());
    // A value that reads as no number fails here.
    return number && *number <= c.mostKey;
}

bool ColumnFits(const Variant& v, const BoundColumn& c)
{
    // Null passes only where the column allows an empty field; anything else must fit the bound
    // and stay within mostKey.
    return (c.mayBeEmpty && v.isNull()) || (FieldFits(v, c.bound) && WithinMostKey(v, c));
}

bool RowFits(const Recordset& rs, const BoundColumn& c)
{
    const Variant& v = rs.Field(c.column);
    if (ColumnFits(v, c)) return true;
    // The zeroIn fallback applies only to an empty field or a numeric 0. A text "0" is not a
    // number here and fails.
    if (c.zeroIn.column < 0 || !(v.isNull() || (v.isNumber() && v.toDouble() == 0))) return false;
    const Variant& key = rs.Field(c.zeroIn.column);
    // The key field is compared as text; an empty key field never matches.
    return !key.isNull() && key.toText() == c.zeroIn.key;
}

bool CurveHoldsInFlowRange(const std::function<double(double)>& curve, double largestFlow)
{
    // Samples k = 0 to 63, so the largest flow itself is never tested. Example: a largest flow of
    // 6400 is tested at 0, 100, ..., 6300.
    for (int k = 0; k < kCurveSteps; ++k) {
        const double value = curve(largestFlow * k / kCurveSteps);
        if (!std::isfinite(value) || value < 0 || value >= kLargestQuantity) return false;
    }
    return true;
}

bool EfficiencyHoldsUpTo(const std::function<double(double)>& curve, double flow)
{
    // Samples k = 1 to 64: zero flow is skipped and `flow` itself is tested.
    for (int k = 1; k <= kCurveSteps; ++k) {
        const double value = curve(flow * k / kCurveSteps);
        if (!std::isfinite(value) || value <= 0 || value > 100) return false;
    }
    return true;
}

bool FanCurveFalls(const std::function<double(double)>& pressure, double largestFlow)
{
    // The largest flow is evaluated only in this comparison; the range check stops short of it.
    return pressure(largestFlow) < pressure(0) && CurveHoldsInFlowRange(pressure, largestFlow);
}

bool LargestFlowBeyondCurve(const std::function<double(double)>& pressure, double largestFlow)
{
    // Finer steps than the range's check, so that the flow where the curve
    // gives no pressure is found before the curve, walked far beyond its
    // fan's flows, leaves its bounds.
    constexpr int kSteps = 4096;
    // k runs to 408, so the furthest flow tested is 408/4096 of the largest, just under a tenth.
    // The curve must reach 0 or below within that span, and not already at zero flow.
    for (int k = 0; k < kSteps / 10; ++k) {
        const double value = pressure(largestFlow * k / kSteps);
        if (!std::isfinite(value) || value >= kLargestQuantity) return false;
        if (value <= 0) return k > 0;
    }
    return false;
}

bool FanEfficiencyHolds(const std::function<double(double)>& efficiency, double largestFlow)
{
    // Example: a largest flow of 1000 m3/h is checked up to 1216 m3/h.
    return EfficiencyHoldsUpTo(efficiency, 1.2 * largestFlow + 16);
}

bool FanEfficiencyHoldsWithPressure(const std::function<double(double)>& efficiency,
                                    const std::function<double(double)>& pressure, double largestFlow)
{
    // Where the pressure is 0 or below, 100 is substituted, a value the efficiency check always
    // passes.
    const auto whereDriven = [&](double q) { return pressure(q) > 0 ? efficiency(q) : 100.0; };
    return FanEfficiencyHolds(whereDriven, largestFlow);
}

bool FanEfficiencyHolds(const Recordset& row)
{
    using namespace fan_column;
    const auto efficiency = [&row](double q) { return RowPolynomial(row, kEfficiencyCurve, kEfficiencyCurveTerms, q); };
    return FanEfficiencyHolds(efficiency, FieldNumber(row, kLargestFlow));
}

bool RowCurveFalls(const Recordset& rs, const PressureCurveColumns& curve)
{
    const auto pressure = [&](double q) { return RowPolynomial(rs, curve.first, curve.count, q); };
    return FanCurveFalls(pressure, FieldNumber(rs, curve.largestFlow));
}

const std::vector<BoundColumn>& FanTableBounds()
{
    // A function-local static, initialised on the first call and shared by every later one.
    static const std::vector<BoundColumn> columns = [] {
        using namespace fan_column;
        std::vector<BoundColumn> c{{kLargestFlow, ValueBound::LargestFlow},
                                   {kLargestPressure, ValueBound::Quantity},
                                   {kLargestSpeed, ValueBound::Speed}};
        // Five consecutive columns each for the pressure and efficiency coefficients, counted from
        // each curve's first column.
        for (int k = 0; k < 5; ++k) {
            c.push_back({kPressureCurve + k, ValueBound::Coefficient});
            c.push_back({kEfficiencyCurve + k, ValueBound::Coefficient});
        }
        return c;
    }();
    return columns;
}

const std::vector<BoundColumn>& RankingTableBounds()
{
    static const std::vector<BoundColumn> columns{{ranking_column::kVariant, ValueBound::Position},
                                                  {ranking_column::kRanking, ValueBound::Amount}};
    return columns;
}

} // namespace qo
