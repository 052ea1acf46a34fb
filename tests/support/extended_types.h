#pragma once

#include "platform/extended.h"

#include <gtest/gtest.h>

#include <type_traits>

// The types the tick may be worked in, for a typed test: the one it is worked in here and,
// where that is the hardware's, the software one every other machine uses, so that a run on
// x86 checks both. Where the tick's type is the software one already, it is checked once.
using ExtendedTypes
    = std::conditional_t<std::is_same_v<Extended, SoftwareExtended>, ::testing::Types<Extended>,
                         ::testing::Types<Extended, SoftwareExtended>>;
