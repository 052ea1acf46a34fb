#pragma once

#include <cstdint>

// How often, in milliseconds, the ball moves and each wall checks it. The ball's step and
// the speed it loses each tick are worked out from its timer's interval, so this one value
// sets the pace of the whole game.
inline constexpr std::uint32_t TickInterval = 50;
