#include "tests/support/str_to_int_model.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using Text = std::u32string_view;

constexpr std::u32string_view HexDigits = U"0123456789abcdef";

bool IsDecimalDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

int HexValue(char32_t c)
{
    const char32_t lower = (c >= U'A' && c <= U'F') ? c - U'A' + U'a' : c;
    const std::size_t at = HexDigits.find(lower);
    return at == Text::npos ? -1 : static_cast<int>(at);
}

Text WithoutLeadingZeros(Text digits)
{
    const std::size_t first = digits.find_first_not_of(U'0');
    return first == Text::npos ? Text{} : digits.substr(first);
}

// Compares two digit strings without leading zeros as the numbers they write.
bool Exceeds(Text digits, Text limit)
{
    if (digits.size() != limit.size())
        return digits.size() > limit.size();
    return digits > limit;
}

std::optional<std::int32_t> Hexadecimal(Text digits)
{
    if (digits.empty()
        || !std::all_of(digits.begin(), digits.end(), [](char32_t c) { return HexValue(c) >= 0; }))
        return std::nullopt;
    const Text significant = WithoutLeadingZeros(digits);
    if (significant.size() > 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    for (const char32_t c : significant)
        bits = (bits << 4) | static_cast<std::uint32_t>(HexValue(c));
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> Decimal(Text number)
{
    const bool negative = !number.empty() && number.front() == U'-';
    if (!number.empty() && (number.front() == U'-' || number.front() == U'+'))
        number.remove_prefix(1);
    if (number.empty() || !std::all_of(number.begin(), number.end(), IsDecimalDigit))
        return std::nullopt;
    const Text significant = WithoutLeadingZeros(number);
    if (Exceeds(significant, negative ? U"2147483648" : U"2147483647"))
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char32_t c : significant)
        magnitude = magnitude * 10 + (c - U'0');
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> Number(Text text)
{
    const std::size_t start = text.find_first_not_of(U' ');
    if (start == Text::npos)
        return std::nullopt;
    text.remove_prefix(start);
    for (const Text prefix : {Text{U"0x"}, Text{U"$"}, Text{U"x"}, Text{U"X"}})
        if (text.starts_with(prefix))
            return Hexadecimal(text.substr(prefix.size()));
    return Decimal(text);
}

} // namespace

ConversionOutcome StrToIntModel(const QString &text)
{
    const std::u32string wide = text.toStdU32String();
    if (const std::optional<std::int32_t> value = Number(wide))
        return {value, {}};
    return {std::nullopt, NotAnIntegerMessage(text)};
}
