#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>
#include <limits>
#include <type_traits>

// The ball's motion is worked in the x87's extended format: a 64-bit mantissa and a 15-bit
// exponent. Where long double is that format (x86) or wider (IEEE quadruple, on 64-bit ARM)
// the tick uses long double; where it is narrower (double, on 32-bit ARM) it uses this
// software type, which rounds every operation to the same 64 bits.
using SoftwareExtended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void,
                                         std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;
static_assert(std::numeric_limits<SoftwareExtended>::digits == 64);

using Extended = std::conditional_t<(std::numeric_limits<long double>::digits >= 64), long double,
                                    SoftwareExtended>;
static_assert(std::numeric_limits<Extended>::digits >= 64);
