#include "platform/round_to_pixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <stdexcept>

namespace {

// The rounding works in the tick's real type; a value a small distance from a half is
// formed in it, so that the cases hold whatever long double is on this machine.
Extended Below(long double half, long double by)
{
    return Extended(half) - Extended(by);
}

struct Case
{
    // The values are written as long double literals; where the tick's type is the software
    // one, they are converted to it exactly.
    template<class Real>
    Case(const Real &v, std::int32_t r)
        : value(v)
        , rounded(r)
    {}

    Extended value;
    std::int32_t rounded;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << std::setprecision(21) << c.value;
}

class Rounding : public ::testing::TestWithParam<Case>
{};

TEST_P(Rounding, GoesToTheNearestWholeNumberWithHalvesAwayFromZero)
{
    EXPECT_EQ(RoundToPixel(GetParam().value), GetParam().rounded)
        << static_cast<double>(GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Rounding,
    ::testing::Values(Case{0.0L, 0}, Case{-0.0L, 0}, Case{0.5L, 1}, Case{-0.5L, -1}, Case{7.5L, 8},
                      Case{-7.5L, -8}, Case{2.5L, 3}, Case{7.49L, 7}, Case{2.565L, 3},
                      Case{7.048L, 7}, Case{1e-30L, 0}, Case{-1e-30L, 0}, Case{-0.4L, 0},
                      Case{std::numeric_limits<Extended>::denorm_min(), 0},
                      // less than half a unit of the 17th decimal below a half counts as the half
                      Case{Below(7.5L, 4.9e-18L), 8}, Case{Below(-7.5L, -4.9e-18L), -8},
                      Case{Below(0.5L, 1e-18L), 1}, Case{Below(0.5L, 4.9e-18L), 1},
                      // further below, it does not, even by a few units in the last place
                      Case{Below(7.5L, 5.1e-18L), 7}, Case{Below(0.5L, 5.1e-18L), 0},
                      Case{Below(0.5L, 5.02e-18L), 0}, Case{Below(0.5L, 1e-16L), 0},
                      // from 10 on, the 18th significant digit decides
                      Case{Below(12.5L, 4.9e-17L), 13}, Case{Below(12.5L, 5.1e-17L), 12},
                      Case{Below(107374182.5L, 4.9e-10L), 107374183},
                      Case{Below(107374182.5L, 5.1e-10L), 107374182},
                      Case{107374182.35L, 107374182}, Case{2147483647.0L, 2147483647},
                      Case{-2147483647.0L, -2147483647}, Case{2147483646.5L, 2147483647},
                      Case{-2147483646.5L, -2147483647}, Case{Below(10, 1e-18L), 10}));

TEST(Rounding, TheTickStepOfSpeed150IsEightPixels)
{
    EXPECT_EQ(RoundToPixel(150 * (50 / Extended(1000))), 8);
    EXPECT_EQ(RoundToPixel(-150 * (50 / Extended(1000))), -8);
}

// The ball's steps and damping stay far inside; a value beyond is refused, not wrapped.
TEST(Rounding, RefusesValuesBeyondItsDomain)
{
    const Extended limit(RoundToPixelLimit);
    for (const Extended &value :
         {Extended(2147483647.25L), Extended(-2147483647.25L), Extended(2147483647.5L),
          Extended(-2147483648.0L), Extended(1e300L), std::numeric_limits<Extended>::infinity(),
          -std::numeric_limits<Extended>::infinity(), std::numeric_limits<Extended>::quiet_NaN()})
        EXPECT_THROW(RoundToPixel(value), std::out_of_range) << static_cast<double>(value);
    EXPECT_EQ(RoundToPixel(limit), 2147483647);
    EXPECT_EQ(RoundToPixel(-limit), -2147483647);
    // The error box names what went wrong, and not the value: its digits would tell no one.
    try {
        RoundToPixel(Extended(1e300L));
        ADD_FAILURE() << "not refused";
    } catch (const std::out_of_range &error) {
        EXPECT_STREQ(error.what(), "RoundToPixel: a value beyond the 32-bit range");
    }
}

} // namespace
