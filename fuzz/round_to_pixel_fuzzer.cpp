// The rounding against the same rule worked on exact decimal text, in each format the tick
// may be worked in. The input's first bytes are the value: a sign, a mantissa and an exponent
// that takes it from far below a pixel to beyond the 32-bit range.
#include "platform/round_to_pixel.h"
#include "tests/support/round_to_pixel_model.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <span>
#include <stdexcept>

namespace {

template<ExtendedFormat Real>
void Check(const BinaryValue &value)
{
    const Real real = ToReal<Real>(value);
    using std::fabs;
    if (!(fabs(real) <= Real(RoundToPixelLimit))) {
        try {
            RoundToPixel(real);
        } catch (const std::out_of_range &) {
            return;
        }
        std::cerr << "not refused\n";
        std::abort();
    }
    const std::int32_t actual = RoundToPixel(real);
    const std::int64_t expected = RoundToPixelModel(value);
    if (actual != expected) {
        std::cerr << (value.negative ? "-" : "") << value.mantissa << " * 2^" << value.exponent
                  << ": program " << actual << ", exact decimals " << expected << '\n';
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    BinaryValue value;
    const std::span<const std::uint8_t> bytes(data, size);
    if (bytes.size() < sizeof value.mantissa + 1)
        return 0;
    std::memcpy(&value.mantissa, bytes.data(), sizeof value.mantissa);
    const std::uint8_t last = bytes[sizeof value.mantissa];
    value.negative = (last & 0x80) != 0;
    value.exponent = -150 + (last & 0x7f); // 2^-150 to 2^41 times the mantissa
    Check<Extended>(value);
    Check<SoftwareExtended>(value);
    return 0;
}
