/*
 * Turns the wish to move a piece into presses, moves and lifts of a hand, one tick at a time, and
 * reads the piece's position back after each move. A drag first grabs, then travels at a limited
 * speed until the piece rests or the game takes it away, and reports which of these ended it. One
 * random source, present only with a seed, feeds all the unevenness.
 */
#include "playtest/solve/finger.h"

#include "level_engine/gameContext.h"
#include "level_engine/movableBlock.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kUsualSpeed = 660.f / kTicksPerSecond;  // content units a tick
constexpr float kWorstGrab = 40;                        // off the piece's centre
constexpr float kWorstOvershoot = 25;
constexpr float kScreenMargin = 30;
constexpr float kStillWithin = 1.5f;
constexpr int kTicksToLetGo = 4;    // a piece that has arrived is held still this long
constexpr int kTicksToGiveUp = 75;  // longer than a gate takes to open
constexpr float kArrivedWithin = 12;
constexpr Ms kLongestWaitToGrab = 4000ms;
constexpr Ms kPauseAfterSlip = 500ms;  // on the brink of a hole a piece slips from a finger that comes back at once
constexpr Ms kLongestWaitForRest = 15000ms;
constexpr Ms kLongestPause = 1000ms;

}  // namespace

Finger::Finger(Hand& hand, GameContext& game, std::optional<std::uint64_t> sloppySeed) : hand_(hand), game_(game) {
  if (sloppySeed) random_.emplace(*sloppySeed);
}

// Without a seed this is 0 whatever the range, so a neat finger grabs the centre, keeps the usual
// speed, overshoots nothing and does not pause.
float Finger::sloppiness(float from, float to) { return random_ ? random_->between(from, to) : 0; }

// Tries until the time is up and returns the point pressed, or nothing. On success the finger is
// still down, and the caller has to lift it.
std::optional<Vec2> Finger::grab(MovableBlock& piece) {
  const Bounds& screen = game_.runtime().screen().visible;
  for (const Ms end = game_.runtime().now() + kLongestWaitToGrab; game_.runtime().now() < end; hand_.step()) {
    const float angle = sloppiness(0, 2 * kPi);
    const Vec2 point = piece.localToContent() + Vec2{std::cos(angle), std::sin(angle)} * sloppiness(0, kWorstGrab);
    // Skipping still lets a tick pass through the loop's step, and the next round draws a new
    // point, so one that fell off the screen is not final.
    if (!piece.hearsTouches() || !piece.touchBeganCondition() || !screen.contains(point)) continue;
    hand_.press(point);
    if (piece.isFocus()) return point;
    hand_.lift(point);
    hand_.wait(kPauseAfterSlip);
  }
  return std::nullopt;
}

Finger::Stroke Finger::drag(MovableBlock& piece, float x) {
  const std::optional<Vec2> grabbed = grab(piece);
  if (!grabbed) return Stroke::missed;

  // The piece follows the finger's travel since the grab, wherever the camera goes meanwhile.
  const Bounds& screen = game_.runtime().screen().visible;
  const float from = piece.x();
  // The overshoot takes the sign of the way to go: from 100 to 300 with 20 over gives 220, and
  // from 300 to 100 gives -220.
  const float travel = x - from + std::copysign(sloppiness(0, kWorstOvershoot), x - from);
  const float wanted = grabbed->x + travel;
  const float end = std::clamp(wanted, screen.xMin + kScreenMargin, screen.xMax - kScreenMargin);
  // The exponent lies between -1 and 1, so the speed lies between half and twice the usual; a neat
  // 0 gives exactly the usual.
  const float speed = kUsualSpeed * std::exp2(sloppiness(-1, 1));

  Vec2 point = *grabbed;
  float restingAt = from;
  for (int stillTicks = 0, heldTicks = 0; piece.isFocus() && heldTicks < 2 * kTicksToGiveUp;) {
    point.x += std::clamp(end - point.x, -speed, speed);
    hand_.moveTo(point);
    // Counts the ticks spent at the end point, so that a piece which never comes to rest cannot
    // hold the loop beyond 150 of them.
    heldTicks += point.x == end;
    stillTicks = std::abs(piece.x() - restingAt) < kStillWithin ? stillTicks + 1 : 0;
    // The mark moves only when the piece has left it by the tolerance, so a slow creep adds up and
    // still counts as motion.
    if (stillTicks == 0) restingAt = piece.x();
    // Measured against the clamped end, so a stroke cut short by the screen's edge also arrives
    // and lets go early.
    const bool arrived = std::abs(piece.x() - from - (end - grabbed->x)) < kArrivedWithin;
    if (point.x == end && stillTicks >= (arrived ? kTicksToLetGo : kTicksToGiveUp)) break;
  }
  // Read before the lift, so that it tells what happened during the stroke and not what lifting
  // does.
  const bool takenOff = !piece.isFocus();
  hand_.lift(point);
  if (takenOff) return Stroke::takenOff;
  return end == wanted ? Stroke::lifted : Stroke::screenEdge;
}

void Finger::tap(const DisplayObject& object) {
  hand_.tap(object.localToContent() + Vec2{sloppiness(-1, 1), sloppiness(-1, 1)} * (kWorstGrab / 2));
}

void Finger::waitForRest(int ticks) {
  const auto positions = [this] {
    std::vector<Vec2> all;
    for (const Block* block : game_.commonLevel().getMovableBlocks()) all.push_back(block->position());
    return all;
  };
  std::vector<Vec2> resting;
  int stillTicks = 0;
  hand_.waitUntil(
      [&] {
        const std::vector<Vec2> now = positions();
        // Lists of different length are unequal, so a piece that appears or vanishes also restarts
        // the count.
        const bool still =
            std::ranges::equal(now, resting, [](Vec2 a, Vec2 b) { return (a - b).length() < kStillWithin; });
        stillTicks = still ? stillTicks + 1 : 0;
        if (!still) resting = now;
        return stillTicks >= ticks;
      },
      kLongestWaitForRest);
}

void Finger::pause() { hand_.wait(Ms(static_cast<int>(sloppiness(0, kLongestPause.count())))); }

}  // namespace wz
