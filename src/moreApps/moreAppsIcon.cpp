/*
 * Builds the icon from a plate, a picture and a caption, and moves it between a place in the
 * corner and one below the screen. The constructor lays out the parts first, because the plate's
 * height decides where the icon is parked. It then stays parked and transparent until doShow fades
 * and slides it in. Taps count only while no move is active and the owner's condition holds.
 */
#include "moreApps/moreAppsIcon.h"

#include "foundation/common/assetFolders.h"
#include "foundation/common/drag.h"
#include "foundation/common/fitText.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "runtime/display/image.h"
#include "runtime/runtime.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr Vec2 kPlateSize{350, 378};
constexpr float kPlateX = -50;
constexpr float kPlateAboveCaption = 30;
constexpr float kMiddleX = 145;
constexpr float kPictureSize = 220, kPictureY = -15;
constexpr float kCaptionSize = 40, kCaptionWidth = 264, kCaptionGap = 10;
constexpr float kTallestCaption = 112;  // two lines
constexpr float kParkingGap = 20;
constexpr float kSmallestInset = 8;
constexpr Vec2 kShiftForInset{15, -20};
constexpr float kPressedScale = 1.08f;
constexpr Ms kSlideTime = 250ms;
constexpr Ms kFadeTime = 130ms;

}  // namespace

MoreAppsIcon::MoreAppsIcon(Spawn spawn, const Def& def) : Group(spawn) {
  place(addParts(def));
  setAlpha(0);

  // Asked at the press and again at the tap, since a slide may start or a lock may open in
  // between.
  const auto listens = [this, allowed = def.mayBeTapped] { return !transActive(this, moveTransIndex) && allowed(); };
  addTouchFeedback(*this, {.sc = kPressedScale, .disableTouchesBelow = true, .beganCondition = listens});
  onTap([listens, onTapped = def.onTapped](const TapEvent&) {
    if (!listens()) return false;
    onTapped();
    return true;
  });
}

// Answers the plate's height.
float MoreAppsIcon::addParts(const Def& def) {
  auto& plate = add<Image>(moreAppsImgDir + "corner_back.png", kPlateSize);
  auto& caption = add<Text>({.text = def.caption,
                             .size = kCaptionSize + def.sizeOff,
                             .width = kCaptionWidth,
                             .align = TextAlign::center,
                             .color = Color::grey(0)});
  fitText(caption, {.height = kTallestCaption}).setAnchorY(1);
  // The picture reaches from -235 up to its bottom edge at -15. The caption's bottom edge is at
  // -15 - 220 - 10 = -245, so longer captions grow upwards.
  caption.setPosition(kMiddleX, kPictureY - kPictureSize - kCaptionGap);

  auto& picture = add<Image>(def.picture);
  picture.setSize({kPictureSize, kPictureSize});
  picture.setAnchorY(1);
  picture.setPosition(kMiddleX, kPictureY);

  const float plateTop = caption.y() - caption.height() - kPlateAboveCaption;
  plate.setAnchor(0, 1);
  // The plate is lowered to suit a short caption, but its bottom edge never rises above the
  // corner. A caption 48 high gives a top of -323 and a position of 55; one 112 high gives -387,
  // and -9 becomes 0.
  plate.setPosition(kPlateX, std::max(0.f, plateTop + plate.height()));
  return plate.height();
}

void MoreAppsIcon::place(float plateHeight) {
  const Screen& screen = runtime().screen();
  const Vec2 shift = screen.visible.width() - screen.safe.width() > kSmallestInset ? kShiftForInset : Vec2{};
  finalY_ = screen.visible.yMax + shift.y;
  // The plate's top edge ends up at least 20 below the visible area.
  hideY_ = screen.visible.yMax + plateHeight + kParkingGap;
  setPosition(screen.visible.xMin + shift.x, hideY_);
}

void MoreAppsIcon::doShow(float alpha) {
  fadeTo(alpha);
  slideTo(finalY_);
}

void MoreAppsIcon::hide() {
  // A touch still held is ended before the icon slides away from under it.
  forceStopTouch(this);
  slideTo(hideY_);
}

void MoreAppsIcon::fadeTo(float alpha) { gradualAlpha({.obj = this, .v1 = alpha, .dur = kFadeTime}); }

void MoreAppsIcon::slideTo(float y) { moveXY({.obj = this, .y = y, .dur = kSlideTime, .ease = Ease::outQuad}); }

}  // namespace wz
