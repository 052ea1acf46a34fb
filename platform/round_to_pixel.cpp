#include "platform/round_to_pixel.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// 32-bit machines have no built-in 128-bit integer.
using UInt128 = boost::multiprecision::uint128_t;

constexpr std::uint64_t Pow10(int n)
{
    std::uint64_t result = 1;
    while (n-- > 0)
        result *= 10;
    return result;
}

int DecimalDigits(std::uint64_t n)
{
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// Whether a fraction that lies `below` a half reaches it once rounded at `scale` decimals,
// that is whether below <= 0.5 * 10^-scale. `below` is exact: a whole multiple of 2^exponent,
// the unit in the last place of the value it came from.
template<class Real>
bool ReachesTheHalf(const Real &below, int exponent, int scale)
{
    using std::ldexp;
    if (below > Real(0.6L) / Real(Pow10(scale)))
        return false;
    // Near 0.5 * 10^-scale, below / 2^exponent is a whole number under 2^57 for any mantissa
    // up to 113 bits; the test in whole numbers is then count * 5^scale <= 2^power. Within
    // the rounding's domain the scale is 8 to 17 and the power 4 to 105.
    const auto count = static_cast<std::uint64_t>(ldexp(below, -exponent));
    const std::uint64_t fivePower = Pow10(scale) >> scale;
    const int power = -exponent - scale - 1;
    return UInt128(count) * fivePower <= UInt128(1) << power;
}

template<class Real>
std::int32_t Rounded(const Real &value)
{
    using std::fabs;
    using std::frexp;
    using std::llrint;
    using std::rint;
    using std::signbit;
    constexpr int Digits = std::numeric_limits<Real>::digits;
    static_assert(std::numeric_limits<Real>::radix == 2 && Digits >= 53 && Digits <= 113);
    const bool negative = signbit(value);
    const Real magnitude = fabs(value);
    if (!(magnitude <= Real(RoundToPixelLimit)))
        throw std::out_of_range("RoundToPixel: a value beyond the 32-bit range");

    // The nearest whole number, ties to even in the unit's default rounding, which the
    // program never changes; and how far the magnitude lies above it. Both are exact.
    const Real nearest = rint(magnitude);
    const Real above = magnitude - nearest;
    // nearest is whole already: llrint converts it as it stands, where a cast would switch
    // the x87 unit to truncation and back.
    const auto whole = static_cast<std::uint64_t>(llrint(nearest));
    std::uint64_t result = whole;
    if (above == Real(0.5L)) {
        ++result; // a tie that went to the even number below
    } else if (above > Real(0.4L)) {
        // A fraction just below a half may still round up: the decimals that the printing
        // drops beyond its last place are worth up to half a unit of that place.
        const int scale = magnitude < 10 ? 17 : 18 - DecimalDigits(whole);
        int exponent = 0;
        frexp(magnitude, &exponent);
        if (ReachesTheHalf(Real(0.5L) - above, exponent - Digits, scale))
            ++result;
    }
    return static_cast<std::int32_t>(negative ? 0 - result : result);
}

} // namespace

std::int32_t RoundToPixel(long double value)
{
    return Rounded(value);
}

std::int32_t RoundToPixel(const SoftwareExtended &value)
{
    return Rounded(value);
}
