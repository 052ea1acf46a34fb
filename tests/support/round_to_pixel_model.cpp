#include "tests/support/round_to_pixel_model.h"

#include <boost/multiprecision/cpp_int.hpp>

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

} // namespace

std::int64_t RoundToPixelModel(const BinaryValue &value)
{
    // mantissa * 2^-n is mantissa * 5^n / 10^n: its digits, with n of them after the point.
    using boost::multiprecision::cpp_int;
    const std::size_t decimals = value.exponent < 0 ? std::size_t(-value.exponent) : 0;
    cpp_int scaled = value.mantissa;
    if (value.exponent >= 0)
        scaled <<= value.exponent;
    else
        scaled *= boost::multiprecision::pow(cpp_int(5), static_cast<unsigned>(decimals));
    std::string digits = scaled.str();
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);

    const std::size_t places = whole.size() == 1 ? 17 : 18 - whole.size();
    fraction.resize(std::max(fraction.size(), places + 1), '0');
    std::string kept = whole + fraction.substr(0, places);
    if (fraction[places] >= '5')
        Increment(kept);
    std::string integer = kept.substr(0, kept.size() - places);
    if (kept[kept.size() - places] >= '5')
        Increment(integer);
    const std::int64_t magnitude = std::stoll(integer);
    return value.negative ? -magnitude : magnitude;
}
