#pragma once

#include <algorithm>
#include <chrono>

#include "runtime/core/time.h"

namespace wz {

// Turns the real time between two pictures into whole ticks.
class Pacer {
 public:
  using Seconds = std::chrono::duration<double>;

  // A slow machine keeps the game's speed down to a picture every this many ticks. Time lost beyond that, as in a
  // stall, is not made up for.
  static constexpr int kMostTicksAtOnce = 3;

  // Answers how many ticks are now due.
  int advance(Seconds elapsed) {
    owed_ += std::min(elapsed.count() * kTicksPerSecond, double{kMostTicksAtOnce});
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    return due;
  }

  // How much of the next tick's time has passed, from 0 to 1.
  float progress() const { return static_cast<float>(owed_); }

 private:
  double owed_ = 0;  // in ticks
};

}  // namespace wz
