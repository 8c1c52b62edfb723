/*
 * Drags a page vertically between highestY_ and restY_ and lets it glide on after release.
 * setPageHeight must come before startScrolling, which returns at once when the two limits are
 * equal. While scrolling is on, a frame listener keeps the latest drag step, and glide turns that
 * step into a distance when the touch ends.
 */
#include "moreApps/screen/scrollingPage.h"

#include <utility>

#include "foundation/common/drag.h"
#include "foundation/common/listeners.h"
#include "foundation/common/transitions.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kHiddenBottom = 25;
constexpr float kGlideSteps = 20;
constexpr float kGlideMsPerUnit = 2;
constexpr Ms kLongestGlide = 2000ms;

}  // namespace

ScrollingPage::ScrollingPage(Spawn spawn, float restY) : Group(spawn), restY_(restY), highestY_(restY) { setY(restY); }

void ScrollingPage::setPageHeight(float height) {
  // At the upper limit the page's last 25 units stay below the screen. With yMax at 2048 and a
  // height of 3000 the limit is 2048 + 25 - 3000 = -927. A page that fits gets restY_, which means
  // no scrolling.
  highestY_ = std::min(restY_, runtime().screen().visible.yMax + kHiddenBottom - height);
}

void ScrollingPage::startScrolling() {
  if (highestY_ == restY_) return;
  sampler_ = runtime().onFrame(*this, [this] { sampleDrag(); });
  dragState(*this).touchEnd = [this] { glide(); };
  onTouch([this](const TouchEvent& event) {
    return onTouchDragSimple(event, {.axis = Axis::y, .yMin = highestY_, .yMax = restY_});
  });
}

void ScrollingPage::stopScrolling() {
  sampler_.cancel();
  // Ends a drag in progress through its normal touchEnd, before the listener goes.
  forceStopTouch(this, {.callTouchEnd = true});
  removeTouchTapListener(this);
}

// A finger that stands still sends nothing, so a step counts for one tick only.
void ScrollingPage::sampleDrag() { dragSample_ = std::exchange(dragState(*this).dragMove.y, 0.f); }

void ScrollingPage::glide() {
  // A last step of -10 aims 200 units up and takes 400 ms. A step of -60 aims 1200 units up, and
  // its 2400 ms are cut to 2000. The clamp keeps the target within the page's limits, and a
  // shorter way also takes less time.
  const float target = std::clamp(y() + kGlideSteps * dragSample_, highestY_, restY_);
  const Ms time(std::lround(std::abs(target - y()) * kGlideMsPerUnit));
  moveXY({.obj = this, .y = target, .dur = std::min(time, kLongestGlide), .ease = Ease::outExpo});
}

}  // namespace wz
