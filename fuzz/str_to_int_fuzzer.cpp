// The text-to-integer conversion against a second reading of its grammar: same value, or
// the same error with the same message, for every text. The input is taken as UTF-8.
#include "platform/exceptions.h"
#include "platform/str_to_int.h"
#include "tests/models/str_to_int_model.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

std::string Described(const ConversionOutcome &outcome)
{
    return outcome.value ? std::to_string(*outcome.value) : outcome.error.toStdString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(QByteArrayView(data, static_cast<qsizetype>(size)));
    ConversionOutcome actual;
    try {
        actual.value = StrToInt(text);
    } catch (const EConvertError &error) {
        actual.error = error.Message();
    }
    const ConversionOutcome expected = StrToIntModel(text);
    if (actual != expected) {
        std::cerr << "\"" << text.toStdString() << "\""
                  << ": program " << Described(actual) << ", grammar " << Described(expected)
                  << '\n';
        std::abort();
    }
    return 0;
}
