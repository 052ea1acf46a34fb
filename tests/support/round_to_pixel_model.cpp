#include "tests/support/round_to_pixel_model.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

// Adds one to a string of decimal digits.
void Increment(std::string &digits)
{
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        if (*d != '9') {
            ++*d;
            return;
        }
        *d = '0';
    }
    digits.insert(digits.begin(), '1');
}

// glibc, under libstdc++'s streams, prints a long double's exact binary value in decimal;
// 160 places hold every digit of any value that does not round to 0 at the 17th place.
std::string ExactDecimal(long double magnitude)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(160) << magnitude;
    return out.str();
}

} // namespace

ConversionOutcome RoundToPixelModel(long double value)
{
    const bool negative = std::signbit(value);
    const std::string exact = ExactDecimal(std::fabs(value));
    const std::size_t point = exact.find('.');
    const std::string whole = exact.substr(0, point);
    const std::string fraction = exact.substr(point + 1);

    const std::size_t places = whole.size() == 1 ? 17 : 18 - whole.size();
    std::string kept = whole + fraction.substr(0, places);
    if (fraction[places] >= '5')
        Increment(kept);
    std::string integer = kept.substr(0, kept.size() - places);
    if (kept[kept.size() - places] >= '5')
        Increment(integer);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));

    const std::string limit = negative ? "2147483648" : "2147483647";
    const bool fits
        = integer.size() < limit.size() || (integer.size() == limit.size() && integer <= limit);
    if (!fits) {
        const QString printed = QString::fromLatin1((negative ? "-" : "") + integer);
        return {std::nullopt, NotAnIntegerMessage(printed.rightJustified(5, u' '))};
    }
    const std::int64_t magnitude = std::stoll(integer);
    return {static_cast<std::int32_t>(negative ? -magnitude : magnitude), {}};
}
