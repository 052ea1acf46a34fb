#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <limits>
#include <type_traits>

// The ball's motion is worked in the x87's extended format: a 64-bit mantissa, every
// operation rounded to it. A wider format will not do: where a step is exactly half a pixel,
// the x87's rounding errors decide which way it goes, and IEEE quadruple decides some of
// those the other way. The exponent's range plays no part: the tick's values stay within 2^31.
template<class Real>
concept ExtendedFormat
    = std::numeric_limits<Real>::radix == 2 && std::numeric_limits<Real>::digits == 64;

// The format in software, rounding every operation as the x87 does.
using SoftwareExtended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2>,
    boost::multiprecision::et_off>;
static_assert(ExtendedFormat<SoftwareExtended>);

// What the tick works in: long double where it is the format itself (x86: amd64 and i386),
// the software type everywhere else (IEEE double on armel, armhf and mipsel, quadruple on
// arm64, mips64el, riscv64 and s390x, IBM's double-double on ppc64el).
using Extended = std::conditional_t<ExtendedFormat<long double>, long double, SoftwareExtended>;
