/*
 * Fades a scene's cover to clear on entry and to opaque on exit, and moves `state_` on at the
 * start and end of each fade. The callbacks that follow a fade wait on the cover's own
 * transitions, so the cover must outlive them.
 */
#include "navigation/topHider.h"

#include <utility>

#include "foundation/common/listeners.h"
#include "foundation/common/transitions.h"
#include "runtime/display/group.h"

namespace wz {
namespace {

// A fade's last picture is drawn before its callbacks do anything slow.
constexpr Ms kCallbackDelay = 5ms;

}  // namespace

TopHider::TopHider(DisplayObject& cover, TopHiderOptions options) : cover_(cover), options_(std::move(options)) {
  addDummyTouchTap(cover_);
}

void TopHider::showAll() {
  state_ = State::showing;
  if (options_.onStartShow) options_.onStartShow();
  gradualAlpha({.obj = cover_, .v1 = 0, .dur = options_.fadeInDur, .func = [this] { endShow(); }});
}

void TopHider::endShow() {
  state_ = State::shown;
  removeTouchListener(cover_);
  if (options_.onEndShow) waitTrans({.obj = cover_, .del = kCallbackDelay, .func = options_.onEndShow});
}

void TopHider::hideAll(Callback onComplete) {
  state_ = State::hiding;
  if (options_.onStartHide) options_.onStartHide();
  gradualAlpha({.obj = cover_, .v1 = 1, .dur = options_.fadeOutDur, .func = [this, onComplete = std::move(onComplete)] {
                  endHide(onComplete);
                }});
}

void TopHider::endHide(const Callback& onComplete) {
  state_ = State::hidden;
  // Runs only once the cover is opaque, so nobody sees the content vanish. The cover itself must
  // stay visible, as it now stands for the whole scene.
  for (const auto& child : cover_.parent()->children()) {
    if (child.get() != &cover_) child->setVisible(false);
  }
  // `onComplete` is copied, because the reference need not last through the wait. It runs after
  // the scene's own `onEndHide`.
  waitTrans({.obj = cover_, .del = kCallbackDelay, .func = [this, onComplete] {
               if (options_.onEndHide) options_.onEndHide();
               if (onComplete) onComplete();
             }});
}

}  // namespace wz
