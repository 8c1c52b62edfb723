/*
 * Lets a tall page follow the finger between two limits and glide on after release. Each drag move
 * is recorded in fling_, and the end of the drag turns that sample into a target for glideTo. The
 * drag and the fling share the same limits.
 */
#include "foundation/common/scrollingPage.h"

#include <algorithm>

#include "foundation/common/drag.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"

namespace wz {
namespace {

constexpr float kFlingTicks = 20;  // a fling goes as far as the finger would have in this time
constexpr float kGlideMsPerUnit = 2;
constexpr Ms kLongestGlide = 2000ms;

}  // namespace

// lowestY_ is computed from highestY_, so highestY_ must stay declared first. With a screen from 0
// to 2000 and an inset of 100, a height of 3000 gives limits of -1000 and 100. A height of 1500
// gives 100 for both, so the page stays put.
ScrollingPage::ScrollingPage(Spawn spawn, Def def)
    : Group(spawn),
      highestY_(runtime().screen().visible.yMin + def.topInset),
      lowestY_(std::min(highestY_, runtime().screen().visible.yMax - def.height)),
      fling_(runtime()) {
  setY(def.startsAtEnd ? lowestY_ : highestY_);
  dragState(*this).touchMoved = [this] { fling_.record(dragState(*this).dragMove.y); };
  dragState(*this).touchEnd = [this] { fling(); };
  onTouch([this, onTouchBegan = std::move(def.onTouchBegan)](const TouchEvent& event) {
    if (event.phase == TouchPhase::began && onTouchBegan) onTouchBegan();
    return onTouchDragSimple(event, {.axis = Axis::y, .yMin = lowestY_, .yMax = highestY_});
  });
  setTouchEnabled(false);
}

void ScrollingPage::gotoTop() { glideTo(highestY_, kLongestGlide); }

void ScrollingPage::glideTo(float y, Ms dur) { moveXY({.obj = this, .y = y, .dur = dur, .ease = Ease::outExpo}); }

void ScrollingPage::fling() {
  // A step of -30 aims 600 units up, which takes 1200 ms; from 1000 units on, the time is capped
  // at 2000 ms. The clamp shortens the distance first, so a glide near a limit is brief.
  const float target = std::clamp(y() + kFlingTicks * fling_.step(), lowestY_, highestY_);
  glideTo(target, std::min(Ms(std::lround(kGlideMsPerUnit * findDistance(y(), target))), kLongestGlide));
}

}  // namespace wz
