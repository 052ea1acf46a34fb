#pragma once

#include "tests/support/conversion_outcome.h"

// The rounding worked on the exact decimal expansion of the value, as text: the magnitude
// is rounded half up at the 17th decimal place below 10 and at the 18th significant digit
// from 10 on, then to a whole number by its first dropped digit; the sign comes back last.
// For magnitudes below 1e16.
ConversionOutcome RoundToPixelModel(long double value);
