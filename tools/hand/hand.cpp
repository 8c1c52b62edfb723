/*
 * Turns gestures into queued input events and ticks. Every gesture ends in touch, key or type,
 * which queue one event and then step once, so no two events of a hand share a tick. Time passes
 * only through step_, which must therefore tick the runtime.
 */
#include "hand/hand.h"

#include "runtime/input/input.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Rounds up, so that a wait is never shorter than asked: at 60 ticks a second, 20 ms would be
// (1200 + 999) / 1000 = 2 ticks, and 0 ms is none.
int ticksIn(Ms time) { return static_cast<int>((time.count() * kTicksPerSecond + 999) / 1000); }

}  // namespace

Hand::Hand(Runtime& runtime, std::function<void()> step) : runtime_(runtime), step_(std::move(step)) {
  if (!step_) step_ = [&runtime] { runtime.tick(); };
}

void Hand::step(int ticks) {
  for (int i = 0; i < ticks; ++i) step_();
}

void Hand::wait(Ms time) { step(ticksIn(time)); }

bool Hand::waitUntil(const std::function<bool()>& done, Ms limit) {
  // The condition is looked at before each tick and once more after the last, so even a limit of 0
  // gets one look.
  for (int ticksLeft = ticksIn(limit); !done(); --ticksLeft) {
    if (ticksLeft == 0) return false;
    step();
  }
  return true;
}

void Hand::press(Vec2 position, int finger) { touch(finger, TouchPhase::began, position); }
void Hand::moveTo(Vec2 position, int finger) { touch(finger, TouchPhase::moved, position); }
void Hand::lift(Vec2 position, int finger) { touch(finger, TouchPhase::ended, position); }

void Hand::key(Key key) {
  runtime_.input().queueKey({key});
  step();
}

void Hand::type(std::string text) {
  runtime_.input().queueKey({Key::text, std::move(text)});
  step();
}

void Hand::slide(Vec2 from, Vec2 to, Ms time, int finger) {
  // At least one move, so that a slide of no time still arrives; the last step has a share of 1.
  const int ticks = std::max(1, ticksIn(time));
  for (int i = 1; i <= ticks; ++i) moveTo(lerp(from, to, static_cast<float>(i) / static_cast<float>(ticks)), finger);
}

void Hand::hold(Vec2 position, Ms time) {
  press(position);
  wait(time);
  lift(position);
}

void Hand::drag(Vec2 from, Vec2 to, Ms time) {
  press(from);
  slide(from, to, time);
  lift(to);
}

void Hand::touch(int finger, TouchPhase phase, Vec2 position) {
  runtime_.input().queueTouch(finger, phase, position);
  step();
}

}  // namespace wz
