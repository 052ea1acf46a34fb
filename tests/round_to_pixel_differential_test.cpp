#include "platform/round_to_pixel.h"
#include "tests/support/extended_types.h"
#include "tests/support/round_to_pixel_model.h"

#include <boost/math/constants/constants.hpp>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>

// The program's rounding against the same rule worked on exact decimal text, on random
// values, on values a few units in the last place from a half, and on the tick's products,
// in each format the tick may be worked in.
namespace {

template<ExtendedFormat Real>
class Values
{
public:
    explicit Values(std::uint32_t seed)
        : FRandom(seed)
    {}

    BinaryValue Next()
    {
        const bool negative = Pick(2) != 0;
        switch (Pick(5)) {
        case 0: // any size, from far below a pixel to far beyond 32 bits
            return {negative, std::uniform_int_distribution<std::uint64_t>(1ULL << 63)(FRandom),
                    static_cast<int>(Between(-147, -13))};
        case 1: // next to a half
            return Near(Halves(2 * Between(0, 2000) + 1, negative));
        case 2: // next to a half far from zero, and next to the ends of the domain
            return Near(Halves(2 * Between(2147483600, 2147483649) + Pick(2), negative));
        case 3: { // a step of the ball's tick: speed times 50 ms along an angle
            const Real step = Real(Between(-2147483648, 2147483647)) * (Real(50) / 1000);
            const Real radians
                = (Real(Between(-1000, 1000)) * boost::math::constants::pi<Real>()) / 180;
            using std::cos;
            using std::sin;
            return FromReal<Real>(step * (Pick(2) ? cos(radians) : sin(radians)));
        }
        default: // next to a half after dividing by 20, as the damping is
            return Near(FromReal<Real>(Real(Between(-2147483648, 2147483647) * 50) / 1000));
        }
    }

private:
    int Pick(int n) { return static_cast<int>(Between(0, n - 1)); }
    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(FRandom);
    }

    // twice / 2, exactly.
    static BinaryValue Halves(std::int64_t twice, bool negative)
    {
        const auto magnitude = static_cast<std::uint64_t>(twice);
        const int shift = std::countl_zero(magnitude);
        return {negative, magnitude << shift, -1 - shift};
    }

    // A value up to a few thousand units in the last place either side, or the value itself.
    BinaryValue Near(BinaryValue value)
    {
        const auto steps = static_cast<std::uint64_t>(
            Pick(3) == 0 ? 0 : Between(1, std::int64_t{1} << Pick(12)));
        const bool up = Pick(2) != 0;
        if (up ? value.mantissa <= ~steps : value.mantissa < steps)
            value.mantissa += steps;
        else
            value.mantissa -= steps;
        return value;
    }

    std::mt19937_64 FRandom;
};

std::string Described(const BinaryValue &value)
{
    std::ostringstream out;
    out << (value.negative ? "-" : "") << value.mantissa << " * 2^" << value.exponent;
    return out.str();
}

template<class Real>
class RoundingAgainstExactDecimals : public ::testing::Test
{};

TYPED_TEST_SUITE(RoundingAgainstExactDecimals, ExtendedTypes);

TYPED_TEST(RoundingAgainstExactDecimals, GivesTheSameWholeNumberOnEveryValueInItsDomain)
{
    using Real = TypeParam;
    constexpr int Count = 300000;
    Values<Real> values(7);
    int mismatches = 0;
    int beyond = 0;
    for (int i = 0; i < Count && mismatches < 20; ++i) {
        const BinaryValue value = values.Next();
        const Real real = ToReal<Real>(value);
        using std::fabs;
        if (!(fabs(real) <= Real(RoundToPixelLimit))) {
            EXPECT_THROW(RoundToPixel(real), std::out_of_range) << Described(value);
            ++beyond;
            continue;
        }
        const std::int64_t expected = RoundToPixelModel(value);
        const std::int32_t actual = RoundToPixel(real);
        if (actual != expected) {
            ++mismatches;
            ADD_FAILURE() << Described(value) << ": program " << actual << ", exact decimals "
                          << expected;
        }
    }
    EXPECT_GT(beyond, 0);
    EXPECT_LT(beyond, Count / 4);
}

} // namespace
