#pragma once

#include <chrono>
#include <cstdint>

namespace wz {

using Ms = std::chrono::milliseconds;
using namespace std::chrono_literals;

// Game logic runs at this rate whatever the monitor; the game's numbers are tuned to it.
inline constexpr int kTicksPerSecond = 30;

constexpr Ms timeOfTick(std::int64_t tick) { return Ms(tick * 1000 / kTicksPerSecond); }

}  // namespace wz
