#include "sim/motion.h"

#include "platform/round_to_pixel.h"

#include <boost/math/constants/constants.hpp>

#include <cmath>

template<class Real>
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

template<class Real>
std::int32_t TickDamping(std::int32_t damping, std::uint32_t interval)
{
    // The product is exact in 64 bits; only the division is real.
    const std::int64_t lost = std::int64_t{damping} * interval;
    return RoundToPixel(Real(lost) / 1000);
}

template Displacement TickDisplacement<long double>(std::int32_t, std::int32_t, std::uint32_t);
template Displacement TickDisplacement<SoftwareExtended>(std::int32_t, std::int32_t, std::uint32_t);
template std::int32_t TickDamping<long double>(std::int32_t, std::uint32_t);
template std::int32_t TickDamping<SoftwareExtended>(std::int32_t, std::uint32_t);
