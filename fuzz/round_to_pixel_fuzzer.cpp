// The rounding against the same rule worked on exact decimal text, for every finite long
// double in its domain. The input's first bytes are the value's bits.
#include "platform/round_to_pixel.h"
#include "tests/support/program_outcome.h"
#include "tests/support/round_to_pixel_model.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    long double value = 0;
    constexpr std::size_t Bits = 10; // sign, exponent and 64-bit mantissa of the x87 format
    if (size < Bits)
        return 0;
    std::memcpy(&value, data, Bits);
    // Some bit patterns are no number at all in that format; those and the values past
    // the rounding's domain are left out.
    const int kind = std::fpclassify(value);
    if ((kind != FP_ZERO && kind != FP_NORMAL && kind != FP_SUBNORMAL)
        || !(std::fabs(value) <= RoundToPixelLimit))
        return 0;
    const ConversionOutcome actual
        = ProgramOutcome([](long double v) { return RoundToPixel(v); }, value);
    const ConversionOutcome expected = RoundToPixelModel(value);
    if (actual != expected) {
        std::cerr << std::setprecision(25) << value << ": program " << Described(actual)
                  << ", exact decimals " << Described(expected) << '\n';
        std::abort();
    }
    return 0;
}
