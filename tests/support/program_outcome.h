#pragma once

#include "platform/exceptions.h"
#include "tests/support/conversion_outcome.h"

#include <string>

// What one of the program's conversions gives for an input: its value, or the message of
// the conversion error it raised.
template<typename Conversion, typename Input>
ConversionOutcome ProgramOutcome(Conversion conversion, const Input &input)
{
    try {
        return {conversion(input), {}};
    } catch (const EConvertError &error) {
        return {std::nullopt, error.Message()};
    }
}

// An outcome as one line of a report.
inline std::string Described(const ConversionOutcome &outcome)
{
    return outcome.value ? std::to_string(*outcome.value) : outcome.error.toStdString();
}
