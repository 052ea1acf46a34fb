#pragma once

#include <QString>

#include <cstdint>

// Converts a typed text to a signed 32-bit integer. Accepted: leading blanks, then
// either an optional sign and decimal digits within the 32-bit range, or, with no
// sign, "$", "x", "X" or "0x" and up to eight significant hexadecimal digits (values
// above 7FFFFFFF wrap to negative). Nothing may follow the number.
// Throws EConvertError::NotAnInteger(text) otherwise.
std::int32_t StrToInt(const QString &text);
