#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <ostream>

// What a conversion gave: a value, or the message of the error it raised.
struct ConversionOutcome
{
    std::optional<std::int32_t> value;
    QString error;

    friend bool operator==(const ConversionOutcome &, const ConversionOutcome &) = default;
};

inline void PrintTo(const ConversionOutcome &o, std::ostream *out)
{
    if (o.value)
        *out << *o.value;
    else
        *out << "error \"" << o.error.toStdString() << '"';
}

// The message of the conversion error, naming the text as it was given.
inline QString NotAnIntegerMessage(const QString &text)
{
    return u'\'' + text + QStringLiteral("' is not a valid integer value");
}
