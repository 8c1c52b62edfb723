#pragma once

#include <functional>
#include <string>

#include "runtime/core/geometry.h"
#include "runtime/core/time.h"
#include "runtime/input/events.h"

namespace wz {

class Runtime;

// Plays a runtime as a person would, through its input queue alone, ticking it as time passes. Positions are content
// coordinates.
class Hand {
 public:
  // `step` lets one tick pass, for callers who do more in a tick than tick the runtime.
  explicit Hand(Runtime& runtime, std::function<void()> step = {});

  void step(int ticks = 1);
  void wait(Ms time);
  // Answers false when the time ran out first.
  bool waitUntil(const std::function<bool()>& done, Ms limit);

  // Each of these takes one tick.
  void press(Vec2 position, int finger = 0);
  void moveTo(Vec2 position, int finger = 0);
  void lift(Vec2 position, int finger = 0);
  void key(Key key);
  void type(std::string text);

  // Moves a finger that is down, at an even speed.
  void slide(Vec2 from, Vec2 to, Ms time, int finger = 0);
  void tap(Vec2 position) { hold(position, 0ms); }
  void hold(Vec2 position, Ms time);
  void drag(Vec2 from, Vec2 to, Ms time);

 private:
  void touch(int finger, TouchPhase phase, Vec2 position);

  Runtime& runtime_;
  std::function<void()> step_;
};

}  // namespace wz
