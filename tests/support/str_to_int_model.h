#pragma once

#include "tests/support/conversion_outcome.h"

// A second reading of the text-to-integer grammar, written from the grammar alone and
// shaped differently from the program's parser, to compare the two against each other.
ConversionOutcome StrToIntModel(const QString &text);
