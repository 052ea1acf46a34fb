#pragma once

#include "platform/extended.h"

#include <cmath>
#include <cstdint>

// A value of the tick's format as whole numbers: mantissa * 2^exponent, with its sign.
// Every value of the format is one of these with a mantissa under 2^64, and back.
struct BinaryValue
{
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

template<ExtendedFormat Real>
Real ToReal(const BinaryValue &value)
{
    using std::ldexp;
    const Real magnitude = ldexp(Real(value.mantissa), value.exponent);
    return value.negative ? -magnitude : magnitude;
}

template<ExtendedFormat Real>
BinaryValue FromReal(const Real &value)
{
    using std::fabs;
    using std::frexp;
    using std::ldexp;
    using std::signbit;
    int exponent = 0;
    const Real fraction = frexp(fabs(value), &exponent);
    return {static_cast<bool>(signbit(value)), static_cast<std::uint64_t>(ldexp(fraction, 64)),
            exponent - 64};
}

// The rounding worked on the value's exact decimal expansion, as text: the magnitude is
// rounded half up at the 17th decimal place below 10 and at the 18th significant digit from
// 10 on, then to a whole number by its first dropped digit; the sign comes back last.
// For magnitudes below 10^16.
std::int64_t RoundToPixelModel(const BinaryValue &value);
