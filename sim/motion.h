#pragma once

#include "platform/extended.h"

#include <cstdint>

// One tick of the ball's motion in numbers, worked in the real type Real with a timer
// interval in milliseconds. The ball works in Extended; the software type is there so that
// the same rules can be checked on any machine. With an interval under a second, every
// 32-bit speed and damping gives values that RoundToPixel takes.
struct Displacement
{
    std::int32_t dx;
    std::int32_t dy;
};

// Speed times the interval, along the angle in degrees, rounded to whole pixels.
template<class Real>
Displacement TickDisplacement(std::int32_t speed, std::int32_t angle, std::uint32_t interval);

// The speed the damping takes off in one tick.
template<class Real>
std::int32_t TickDamping(std::int32_t damping, std::uint32_t interval);

extern template Displacement TickDisplacement<long double>(std::int32_t, std::int32_t,
                                                           std::uint32_t);
extern template Displacement TickDisplacement<SoftwareExtended>(std::int32_t, std::int32_t,
                                                                std::uint32_t);
extern template std::int32_t TickDamping<long double>(std::int32_t, std::uint32_t);
extern template std::int32_t TickDamping<SoftwareExtended>(std::int32_t, std::uint32_t);
