#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>
#include <limits>
#include <type_traits>

// The ball's motion is worked in the x87's extended format: a 64-bit mantissa and a 15-bit
// exponent, every operation rounded to it. Where long double is that format (x86) the tick
// uses long double; elsewhere it uses this software type. A wider long double will not do:
// where a step is exactly half a pixel, the x87's rounding errors decide which way it goes,
// and IEEE quadruple (64-bit ARM) decides some of those the other way.
using SoftwareExtended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void,
                                         std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;
static_assert(std::numeric_limits<SoftwareExtended>::digits == 64);

using Extended = std::conditional_t<(std::numeric_limits<long double>::digits == 64), long double,
                                    SoftwareExtended>;
static_assert(std::numeric_limits<Extended>::digits == 64);
