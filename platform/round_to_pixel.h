#pragma once

#include "platform/extended.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

// The largest magnitude RoundToPixel takes: every whole number up to it fits 32 bits.
inline constexpr std::int32_t RoundToPixelLimit = 2147483647;

// Rounds a real value to a whole number, halves away from zero, the way the value reads
// when printed with no decimals: the magnitude is first rounded at the 17th decimal place
// below 10, and at the 18th significant digit from 10 on. So a product meant to be 7.5 that
// came out a few units in the last place below still gives 8.
//
// Its domain is the finite values of magnitude up to RoundToPixelLimit; it throws
// std::out_of_range for any other. The ball's step and damping never leave it (sim/motion.h).
template<ExtendedFormat Real>
std::int32_t RoundToPixel(const Real &value)
{
    using std::fabs;
    using std::ilogb;
    using std::ldexp;
    using std::llrint;
    using std::rint;
    using std::signbit;
    const Real magnitude = fabs(value);
    if (!(magnitude <= Real(RoundToPixelLimit)))
        throw std::out_of_range("RoundToPixel: a value beyond the 32-bit range");

    // The nearest whole number and the fraction above it, both exact. A tie goes either way:
    // the fraction is then +0.5 (rounded up below) or -0.5 (up already).
    const Real nearest = rint(magnitude);
    const Real above = magnitude - nearest;
    auto result = static_cast<std::uint32_t>(llrint(nearest));
    // A fraction at a half rounds up, and so does one that falls short of it by at most half
    // a unit of the last decimal printed, since the printing rounds there first. Above a
    // quarter, the magnitude's last binary place is 2^(power - 63) with power >= -2, and the
    // shortfall is a whole number of those units under 2^63:
    //     units * 2^(power - 63) <= 10^-scale / 2  <=>  units * 5^scale <= 2^(62 - power - scale)
    // 5^scale being odd, the two sides are never equal.
    if (above > Real(0.25L)) {
        const int power = ilogb(magnitude);
        int digits = 1;
        for (std::uint32_t rest = result; rest >= 10; rest /= 10)
            ++digits;
        const int scale = magnitude < 10 ? 17 : 18 - digits;
        std::uint64_t fivePower = 1;
        for (int i = 0; i < scale; ++i)
            fivePower *= 5;
        const auto units = static_cast<std::uint64_t>(ldexp(Real(0.5L) - above, 63 - power));
        if (units <= (std::uint64_t{1} << (62 - power - scale)) / fivePower)
            ++result;
    }
    return static_cast<std::int32_t>(signbit(value) ? 0 - result : result);
}
