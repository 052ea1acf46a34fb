#include "platform/exceptions.h"
#include "platform/round_to_pixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

namespace {

long double Below(long double value, int units)
{
    while (units-- > 0)
        value = std::nextafter(value, 0.0L);
    return value;
}

struct Case
{
    long double value;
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
                      Case{std::numeric_limits<long double>::denorm_min(), 0},
                      // a few units in the last place below a half still count as the half
                      Case{Below(7.5L, 1), 8}, Case{Below(-7.5L, 1), -8}, Case{Below(0.5L, 1), 1},
                      Case{Below(7.5L, 5), 8},
                      // further below, they do not
                      Case{Below(7.5L, 100), 7}, Case{Below(0.5L, 1000), 0},
                      // from 10 on, the 18th significant digit decides
                      Case{Below(12.5L, 1), 13}, Case{Below(12.5L, 200), 12},
                      Case{107374182.35L, 107374182}, Case{2147483647.0L, 2147483647},
                      Case{-2147483648.0L, -2147483647 - 1}, Case{2147483646.5L, 2147483647},
                      Case{9.999999999999999999L, 10}));

TEST(Rounding, TheTickStepOfSpeed150IsEightPixels)
{
    EXPECT_EQ(RoundToPixel(150 * (50 / 1000.0L)), 8);
    EXPECT_EQ(RoundToPixel(-150 * (50 / 1000.0L)), -8);
}

TEST(Rounding, RejectsWholeNumbersBeyond32Bits)
{
    for (const long double value : {2147483647.5L, -2147483648.5L, 1e18L, 1e300L,
                                    std::numeric_limits<long double>::infinity(),
                                    std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_THROW(RoundToPixel(value), EConvertError) << static_cast<double>(value);
}

TEST(Rounding, NamesAValueBeyond32BitsByItsEighteenSignificantDigits)
{
    const auto message = [](long double value) {
        try {
            RoundToPixel(value);
        } catch (const EConvertError &error) {
            return error.Message();
        }
        return QString();
    };
    EXPECT_EQ(message(-2147483649.0L),
              QStringLiteral("'-2147483649' is not a valid integer value"));
    EXPECT_EQ(message(1234567890123456789012.0L),
              QStringLiteral("'1234567890123456790000' is not a valid integer value"));
    EXPECT_EQ(message(-1e18L),
              QStringLiteral("'-1000000000000000000' is not a valid integer value"));
    EXPECT_EQ(message(-std::numeric_limits<long double>::infinity()),
              QStringLiteral("' -INF' is not a valid integer value"));
}

} // namespace
