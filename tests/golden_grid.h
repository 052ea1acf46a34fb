#pragma once

#include <cstdint>
#include <limits>
#include <vector>

// The grid of the golden tick table: every speed the control panel commonly sees, every
// whole angle once round and some far beyond, and the dampings at the edges of each
// decrement, with the ends of the 32-bit range for all three.
constexpr std::uint32_t GoldenInterval = 50;

inline std::vector<std::int32_t> GoldenSpeeds()
{
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> speeds{Min, Min + 1, -150, -1, 0};
    for (std::int32_t speed = 1; speed <= 400; ++speed)
        speeds.push_back(speed);
    speeds.insert(speeds.end(), {1000, 65535, 1000000, 123456789, Max - 1, Max});
    return speeds;
}

inline std::vector<std::int32_t> GoldenAngles()
{
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> angles;
    angles.reserve(380);
    for (std::int32_t angle = 0; angle < 360; ++angle)
        angles.push_back(angle);
    angles.insert(angles.end(),
                  {-1,  -45, -90, -135,    -180,     -360,      360, 405,     450,     495,
                   540, 720, 900, 1000000, -1000000, 123456789, Min, Min + 1, Max - 1, Max});
    return angles;
}

inline std::vector<std::int32_t> GoldenDampings()
{
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> dampings{Min, Min + 1, -1000, -30, -29, -11, -10, -9, -1};
    for (std::int32_t damping = 0; damping <= 100; ++damping)
        dampings.push_back(damping);
    dampings.insert(dampings.end(), {149, 150, 151, 1000, 65535, 1000000, Max - 1, Max});
    return dampings;
}
