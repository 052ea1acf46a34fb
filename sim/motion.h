#pragma once

#include "platform/extended.h"
#include "platform/round_to_pixel.h"

#include <boost/math/constants/constants.hpp>

#include <cmath>
#include <cstdint>

// One tick of the ball's motion in numbers, worked in Real with a timer interval in
// milliseconds. The ball works in Extended; the software type can be asked for too, so that
// other machines' arithmetic is checked on this one. With an interval under a second, every
// 32-bit speed and damping gives values that RoundToPixel takes.
struct Displacement
{
    std::int32_t dx;
    std::int32_t dy;
};

// Speed times the interval, along the angle in degrees, rounded to whole pixels.
template<ExtendedFormat Real>
Displacement TickDisplacement(std::int32_t speed, std::int32_t angle, std::uint32_t interval)
{
    using std::cos;
    using std::sin;
    // The time per tick is the interval, not a measured one. The step is formed first and
    // then multiplied by the cosine and sine; each operation rounds to Real.
    const Real step = Real(speed) * (Real(interval) / 1000);
    const Real radians = (Real(angle) * boost::math::constants::pi<Real>()) / 180;
    return {RoundToPixel(step * cos(radians)), RoundToPixel(step * sin(radians))};
}

// The speed the damping takes off in one tick.
template<ExtendedFormat Real>
std::int32_t TickDamping(std::int32_t damping, std::uint32_t interval)
{
    // The product is exact in 64 bits; only the division is real.
    const std::int64_t lost = std::int64_t{damping} * interval;
    return RoundToPixel(Real(lost) / 1000);
}
