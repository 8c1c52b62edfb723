/*
 * Shows one dot for each page and lays a further, active dot over the current one. The constructor
 * adds the plain dots first and the active one last, and goTo finds them by that order, so no
 * other child may be put among them.
 */
#include "foundation/common/pageDots.h"

#include "foundation/common/assetFolders.h"
#include "foundation/common/numbers.h"
#include "runtime/display/image.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kDotSize = 36;
constexpr float kDotSpacing = 55;
constexpr float kDotRotation = 45;
constexpr int kLargeDevicePixels = 1500;
constexpr float kLargeDeviceScale = 0.8f;

}  // namespace

PageDots::PageDots(Spawn spawn, const Def& def) : Group(spawn), isCarousel_(def.isCarousel) {
  // With too few pages it stays empty, and goTo does nothing. A dynamic row is built even for one
  // page, but hidden.
  if (def.total < (def.dynamic ? 1 : 2)) return;
  total_ = def.total;
  setVisible(total_ > 1);

  const bool shrunk = def.scaleOnLargeDevices && runtime().screen().pixelWidth > kLargeDevicePixels;
  const float scale = def.scRatio * (shrunk ? kLargeDeviceScale : 1);
  // A given `dist` is used as it is; only the default shrinks with the dots, from 55 to 44 at a
  // scale of 0.8.
  const float spacing = def.dist.value_or(kDotSpacing * scale);
  for (int i = 0; i < total_; ++i) addDot(def, false, scale, static_cast<float>(i) * spacing);
  addDot(def, true, scale, 0);
  // The width is known only once the dots are in.
  setPosition(def.centered ? def.x - width() / 2 : def.x, def.y);
}

void PageDots::addDot(const Def& def, bool active, float scale, float offset) {
  const CustomGraphic look = def.customGraphic.value_or(
      CustomGraphic{miscImgDir + (active ? "scroll_dot_full.png" : "scroll_dot.png"), kDotSize, def.color});
  auto& dot = add<Image>(look.img, look.size, look.size);
  dot.setFillColor(active ? look.colorActive.value_or(look.color) : look.color);
  dot.setX(look.size / 2 + offset);
  dot.setScale(scale);
  dot.setRotation(kDotRotation);
}

void PageDots::goTo(int page) {
  if (total_ == 0) return;
  if (isCarousel_) page = normalize(page, total_);
  // Without the carousel's wrapping, a page outside the range leaves the active dot where it is.
  if (page < 1 || page > total_) return;
  // Children count from 0, so the plain dots are 0 to total_ - 1 and the active one is total_.
  DisplayObject& activeDot = child(total_);
  activeDot.setX(child(page - 1).x());
  activeDot.skipInterpolation();
}

}  // namespace wz
