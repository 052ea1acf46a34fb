#include "platform/round_to_pixel.h"

#include "platform/exceptions.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr std::uint64_t Pow10(int n)
{
    std::uint64_t result = 1;
    while (n-- > 0)
        result *= 10;
    return result;
}

// round(mantissa * 2^exponent * 10^scale), halves up; exponent < 0 and scale <= 17
// keep the product below 2^121, so it is exact.
UInt128 ScaledRound(std::uint64_t mantissa, int exponent, int scale)
{
    const UInt128 product = UInt128{mantissa} * Pow10(scale);
    const int shift = -exponent;
    if (shift >= 128)
        return 0;
    return (product + (UInt128{1} << (shift - 1))) >> shift;
}

// The value's whole units once its decimals beyond `scale` places are dropped,
// plus one when the first dropped digit is 5 or more.
std::uint64_t WholeUnits(UInt128 scaled, int scale)
{
    if (scale == 0)
        return static_cast<std::uint64_t>(scaled);
    const std::uint64_t unit = Pow10(scale);
    const std::uint64_t whole = static_cast<std::uint64_t>(scaled / unit);
    return scaled % unit >= unit / 2 ? whole + 1 : whole;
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

// The text of a value too large for 32 bits, as printed with 18 significant digits.
QString LargeValueText(bool negative, long double magnitude)
{
    if (std::isnan(magnitude))
        return QStringLiteral("NAN");
    if (std::isinf(magnitude))
        return QLatin1String(negative ? "-INF" : "INF");
    std::ostringstream printed; // d.ddddddddddddddddde+XX
    printed << std::scientific << std::setprecision(17) << magnitude;
    const std::string text = printed.str();
    const std::size_t e = text.find('e');
    QString digits = QString::fromStdString(text.substr(0, e)).remove(u'.');
    digits += QString(std::stoi(text.substr(e + 1)) - 17, u'0');
    return negative ? u'-' + digits : digits;
}

[[noreturn]] void Reject(const QString &text)
{
    throw EConvertError::NotAnInteger(text.rightJustified(5, u' '));
}

} // namespace

std::int32_t RoundToPixel(long double value)
{
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    // Every tick rounds three values. Below 10^9 the rounding of the digits happens at
    // the 9th decimal or finer, so it can only change the nearest whole number for a
    // value within 10^-9 of a half; anything further from one rounds plainly.
    if (magnitude < 1e9L) {
        // Adding and taking away 2^63 leaves the nearest whole number, rounded by the FPU
        // as it stands; floor() and a direct cast would switch its rounding mode, which
        // costs more than the rest of the tick's arithmetic.
        const long double nearest = (magnitude + 0x1p63L) - 0x1p63L;
        if (std::fabs(magnitude - nearest) < 0.5L - 1e-6L) {
            // Below 2^53 the whole number converts to double exactly.
            const auto n = static_cast<std::int32_t>(static_cast<double>(nearest));
            return negative ? -n : n;
        }
    }
    if (!(magnitude < 1e18L))
        Reject(LargeValueText(negative, magnitude));
    if (magnitude == 0)
        return 0;

    int exponent = 0;
    const std::uint64_t mantissa
        = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 64));
    exponent -= 64;
    const int scale
        = magnitude < 10 ? 17 : 18 - DecimalDigits(static_cast<std::uint64_t>(magnitude));
    const std::uint64_t whole = WholeUnits(ScaledRound(mantissa, exponent, scale), scale);

    const std::uint64_t limit = negative ? 2147483648U : 2147483647U;
    if (whole > limit)
        Reject((negative ? QStringLiteral("-") : QString()) + QString::number(whole));
    return static_cast<std::int32_t>(negative ? 0 - whole : whole);
}
