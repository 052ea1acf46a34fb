// The text-to-integer conversion against a second reading of its grammar: same value, or
// the same error with the same message, for every text. The input is taken as UTF-8.
#include "platform/str_to_int.h"
#include "tests/support/program_outcome.h"
#include "tests/support/str_to_int_model.h"

#include <cstdlib>
#include <iostream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(QByteArrayView(data, static_cast<qsizetype>(size)));
    const ConversionOutcome actual = ProgramOutcome(StrToInt, text);
    const ConversionOutcome expected = StrToIntModel(text);
    if (actual != expected) {
        std::cerr << "\"" << text.toStdString() << "\""
                  << ": program " << Described(actual) << ", grammar " << Described(expected)
                  << '\n';
        std::abort();
    }
    return 0;
}
