/*
 * Handles an arrow button's touches: a press takes the focus and lights the image, a release
 * resets it, and a tap turns the page and runs the action. Touch and tap both ask accepts() first,
 * so disabling the arrow or a failing condition stops both. Colours are set on the image, while
 * scale and alpha belong to the whole group.
 */
#include "foundation/common/scrollArrow.h"

#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/numbers.h"
#include "foundation/common/scrollablePage.h"
#include "foundation/common/transitions.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Vec2 kHitSize{400, 170};
constexpr Vec2 kImageSize{160, 50};
constexpr Ms kFadeTime = 120ms;
constexpr Ms kShortestTapInterval = 100ms;
constexpr Ms kDipTime = 50ms;
constexpr float kDipScale = 0.82f;

constexpr Color kPetrol = convertColorFrom255(42, 144, 133);
constexpr Color kLightPetrol = convertColorFrom255(140, 240, 230);

Color initColor(ScrollArrow::Tint tint) {
  if (tint == ScrollArrow::Tint::plain) return {};
  return tint == ScrollArrow::Tint::petrol ? kPetrol : Color::grey(0);
}

Color touchColor(ScrollArrow::Tint tint) { return tint == ScrollArrow::Tint::petrol ? kLightPetrol : kPetrol; }

}  // namespace

ScrollArrow::ScrollArrow(Spawn spawn, Def def)
    : Group(spawn),
      type_(def.type),
      tint_(def.color),
      normalScale_(def.scale),
      page_(def.page),
      tapCondition_(std::move(def.tapCondition)),
      tapAction_(std::move(def.tapAction)),
      image_(add<Image>(navImgDir + "arrow.png", kImageSize)) {
  // An unseen rectangle, larger than the image, widens the area that takes touches. Being
  // invisible, it needs hit testing turned on explicitly.
  auto& hitArea = add<Rect>(kHitSize);
  hitArea.setVisible(false);
  hitArea.setHitTestable(true);
  hitArea.toBack();

  setPosition(def.x, def.y);
  setRotation(def.rot);
  setScale(normalScale_);
  image_.setFillColor(initColor(tint_));
  onTouch([this](const TouchEvent& event) { return touch(event); });
  onTap([this](const TapEvent&) { return tap(); });
}

void ScrollArrow::enable(bool enabled) {
  enabled_ = enabled;
  // A press may be under way, and later touches are refused, so the colour and focus are given
  // back now.
  if (!enabled) reset();
}

void ScrollArrow::reset() {
  image_.setFillColor(initColor(tint_));
  runtime().input().releaseFocus(*this);
}

void ScrollArrow::showHide(const ShowHide& request) {
  if (request.enabled) enable(*request.enabled);
  // The mode counts in every request: one that sets just `enabled` also fades the arrow out, since
  // `mode` is false by default.
  const float alpha = request.mode ? 1 : 0;
  if (request.instant) {
    // A fade still running would go on changing the alpha set here.
    cancelTrans(this, alphaTransIndex);
    setAlpha(alpha);
  } else {
    gradualAlpha({.obj = this, .v1 = alpha, .dur = kFadeTime});
  }
}

bool ScrollArrow::tappedWithin(Ms time) const { return prevTouchTime_ && runtime().now() - *prevTouchTime_ <= time; }

bool ScrollArrow::touch(const TouchEvent& event) {
  // Even when the condition has stopped holding since the press, or the arrow would stay lit.
  if (event.isOver()) reset();
  // A refused touch runs none of the hooks, so additionalTouchEnd may not follow
  // additionalTouchBegan.
  if (!accepts()) return false;

  if (event.phase == TouchPhase::began) {
    runtime().input().setFocus(*this, event.id);
    image_.setFillColor(touchColor(tint_));
    if (additionalTouchBegan) additionalTouchBegan(event);
  } else if (const auto& hook = event.isOver() ? additionalTouchEnd : additionalTouchMoved) {
    hook(event);
  }
  return true;
}

bool ScrollArrow::tap() {
  if (!accepts()) return false;
  reset();
  // A tap that comes too soon is swallowed and does not restart the interval: of taps at 0, 80 and
  // 160 ms, the first and the third count.
  if (tappedWithin(kShortestTapInterval)) return true;
  prevTouchTime_ = runtime().now();

  // Both scales derive from normalScale_, not from the current scale, so quick taps cannot shrink
  // the arrow for good. With a scale of 0.5 it dips to 0.41.
  scaleObj({.obj = this, .sc = kDipScale * normalScale_, .dur = kDipTime, .func = [this] {
              scaleObj({.obj = this, .sc = normalScale_, .dur = kDipTime});
            }});
  // Uses the unwrapped index, so a carousel of 5 goes on from 5 to 6 instead of running back to 1.
  // A plain pager clamps the number itself.
  if (page_) page_->gotoPage({.num = page_->getCurrIndex() + (type_ == Type::prev ? -1 : 1)});
  if (tapAction_) tapAction_();
  return true;
}

}  // namespace wz
