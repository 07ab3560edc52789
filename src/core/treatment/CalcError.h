#pragma once
// Arithmetic failure of an element calculation. The element calculations run
// their steps under one trap: a division by zero, an overflow, a value that is
// not finite or does not fit the field it is stored in ends the element as
// failed. The helpers here are the checked forms of those steps.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace qo {

class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// a / b; fails on a zero divisor or a result that is not finite.
inline double CheckedDiv(double a, double b)
{
    if (b == 0) throw CalcError("division by zero");
    const double r = a / b;
    if (!std::isfinite(r)) throw CalcError("overflow");
    return r;
}

// v as a finite double; fails otherwise.
inline double Finite(double v)
{
    if (!std::isfinite(v)) throw CalcError("overflow");
    return v;
}

// v narrowed to single precision; fails when it is not finite or out of range.
inline float Sng(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw CalcError("overflow");
    return static_cast<float>(v);
}

// A whole number v stored in a byte field; fails outside 0..255.
inline std::uint8_t ByteOf(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= 0 && r <= 255)) throw CalcError("overflow");
    return static_cast<std::uint8_t>(r);
}

} // namespace qo
