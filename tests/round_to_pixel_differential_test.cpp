#include "platform/round_to_pixel.h"
#include "tests/support/program_outcome.h"
#include "tests/support/round_to_pixel_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>

// The program's rounding against the same rule worked on exact decimal text, on random
// values, on values a few units in the last place from a half, and on the tick's products.
namespace {

class Values
{
public:
    explicit Values(std::uint32_t seed)
        : FRandom(seed)
    {}

    long double Next()
    {
        const long double sign = Pick(2) ? -1.0L : 1.0L;
        switch (Pick(5)) {
        case 0: // any size, from far below a pixel to far beyond 32 bits
            return sign * std::pow(10.0L, Real(-25, 15));
        case 1: // next to a half
            return sign * Near(static_cast<long double>(Between(0, 2000)) + 0.5L);
        case 2: // next to a half far from zero, and next to the ends of the domain
            return sign
                   * Near(static_cast<long double>(Between(2147483600LL, 2147483649LL))
                          + 0.5L * Pick(2));
        case 3: { // a step of the ball's tick: speed times 50 ms along an angle
            const long double step = Between(-2147483648LL, 2147483647LL) * (50 / 1000.0L);
            const long double radians = (Between(-1000, 1000) * Pi) / 180;
            return step * (Pick(2) ? std::cos(radians) : std::sin(radians));
        }
        default: // next to a half after dividing by 20, as the damping is
            return Near(Between(-2147483648LL, 2147483647LL) * 50 / 1000.0L);
        }
    }

private:
    static constexpr long double Pi = 3.141592653589793238462643383279502884L;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(FRandom);
    }
    long double Real(long double low, long double high)
    {
        return std::uniform_real_distribution<long double>(low, high)(FRandom);
    }
    // A value up to a few thousand units in the last place either side.
    long double Near(long double value)
    {
        const long double toward
            = (Pick(2) ? 1 : -1) * std::numeric_limits<long double>::infinity();
        for (std::int64_t steps = Pick(3) == 0 ? 0 : Between(1, 1 << Pick(12)); steps > 0; --steps)
            value = std::nextafter(value, toward);
        return value;
    }

    std::mt19937_64 FRandom;
};

std::string Exactly(long double value)
{
    std::ostringstream out;
    out << std::setprecision(25) << value;
    return out.str();
}

TEST(RoundingAgainstExactDecimals, GivesTheSameWholeNumberOnEveryValueInItsDomain)
{
    constexpr int Count = 300000;
    Values values(7);
    int mismatches = 0;
    int beyond = 0;
    for (int i = 0; i < Count && mismatches < 20; ++i) {
        const long double value = values.Next();
        if (!(std::fabs(value) <= RoundToPixelLimit)) {
            EXPECT_THROW(RoundToPixel(value), std::out_of_range) << Exactly(value);
            ++beyond;
            continue;
        }
        const ConversionOutcome expected = RoundToPixelModel(value);
        const ConversionOutcome actual
            = ProgramOutcome([](long double v) { return RoundToPixel(v); }, value);
        if (actual != expected) {
            ++mismatches;
            ADD_FAILURE() << Exactly(value) << ": program " << ::testing::PrintToString(actual)
                          << ", exact decimals " << ::testing::PrintToString(expected);
        }
    }
    EXPECT_GT(beyond, 0);
    EXPECT_LT(beyond, Count / 4);
    RecordProperty("values", Count);
    RecordProperty("beyond", beyond);
}

} // namespace
