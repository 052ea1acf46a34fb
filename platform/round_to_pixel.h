#pragma once

#include "platform/extended.h"

#include <cstdint>

// Rounds a real value to a whole number, halves away from zero, the way the value
// reads when printed with no decimals: the magnitude is first rounded at the 17th
// decimal place below 10, and at the 18th significant digit from 10 on. So a product
// meant to be 7.5 that came out a few units in the last place below still gives 8.
// Exact for every binary floating type, whatever its mantissa.
//
// Its domain is the finite values of magnitude up to RoundToPixelLimit, whose results all
// fit a signed 32-bit integer; it throws std::out_of_range for any other. The ball's step
// and damping never leave it (sim/motion.h).
inline constexpr long double RoundToPixelLimit = 2147483647.0L;

std::int32_t RoundToPixel(long double value);
std::int32_t RoundToPixel(const SoftwareExtended &value);
