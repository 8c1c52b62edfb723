#include "foundation/common/toastMessage.h"

#include <algorithm>
#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/fitText.h"
#include "foundation/common/transitions.h"
#include "runtime/display/image.h"
#include "runtime/runtime.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr TransIndex kSlot = moveTransIndex;  // for all its motions and waits
constexpr Ms kDefaultStay = 2000ms;
constexpr float kFontSize = 47;
constexpr float kTextY = 92;
constexpr float kShownBelowEdge = 7;
constexpr float kEdgeGap = 20;

constexpr float kBalloonHeight = 190;
constexpr float kSmallWidth = 1030, kSmallTextWidth = 830;
constexpr float kLargeWidth = 1280, kLargeTextWidth = 1140;
constexpr float kMostStretch = 200;

Image& addBalloon(Group& toast, float textWidth) {
  if (textWidth < kSmallTextWidth)
    return toast.add<Image>(navImgDir + "balloon_blank_small.png", kSmallWidth, kBalloonHeight);
  const float stretch = std::clamp(textWidth - kLargeTextWidth, 0.f, kMostStretch);
  return toast.add<Image>(navImgDir + "balloon_blank.png", kLargeWidth + stretch, kBalloonHeight);
}

}  // namespace

ToastMessage::ToastMessage(Spawn spawn, Def def)
    : Group(spawn),
      def_(std::move(def)),
      textObject_(add<Text>(
          {.text = def_.text, .font = def_.font, .size = kFontSize + def_.sizeOffset, .color = Color::grey(0)})) {
  textObject_.setY(kTextY);
  Image& balloon = addBalloon(*this, textObject_.width());
  balloon.setAnchorY(0);
  balloon.setScale(def_.xScale, def_.yScale);
  balloon.toBack();
  textRoom_ = balloon.width() * def_.xScale - (kLargeWidth - kLargeTextWidth);
  setText(def_.text);

  const ScreenMetrics screen(runtime().screen());
  showY_ = def_.showY.value_or(screen.topEdge + kShownBelowEdge);
  hideY_ = def_.hideY.value_or(screen.topEdge - kBalloonHeight * def_.yScale - kEdgeGap);
  const float centreX = def_.atLeftEdge ? screen.leftEdge + balloon.width() * def_.xScale / 2 + kEdgeGap : def_.x;
  setPosition(centreX + def_.xOffset, hideY_);
  if (def_.showType == ShowType::fade) setAlpha(0);
}

void ToastMessage::setText(const std::string& text) {
  textObject_.setText(text);
  textObject_.setFontSize(kFontSize + def_.sizeOffset);
  fitText(textObject_, {.width = textRoom_});
}

void ToastMessage::show(const std::optional<std::string>& text) {
  if (transActive(this, kSlot)) return;
  shown_ = true;
  if (text) setText(*text);
  if (def_.showType == ShowType::fade) {
    setY(showY_);
    skipInterpolation();
  }
  animate(true, 0ms, {}, [this] { hide(def_.timeOut.value_or(kDefaultStay)); });
}

void ToastMessage::hide(std::optional<Ms> delay) {
  if (!shown_) return;
  const auto gone = [this] {
    setY(hideY_);
    if (def_.onHideComplete) def_.onHideComplete();
  };
  animate(
      false, delay.value_or(def_.timeOut.value_or(0ms)), [this] { shown_ = false; }, gone);
}

void ToastMessage::animate(bool toShown, Ms delay, Callback start, Callback func) {
  if (def_.showType == ShowType::slide) {
    moveXY({.obj = this,
            .transIndex = kSlot,
            .y = toShown ? showY_ : hideY_,
            .dur = def_.animDur,
            .del = delay,
            .ease = Ease::outQuad,
            .start = std::move(start),
            .func = std::move(func)});
  } else {
    gradualAlpha({.obj = this,
                  .transIndex = kSlot,
                  .v1 = toShown ? 1.f : 0.f,
                  .dur = def_.animDur,
                  .del = delay,
                  .start = std::move(start),
                  .func = std::move(func)});
  }
}

}  // namespace wz
