/*
 * Fits the content area into a window at one scale for both axes, and turns later window pixels
 * back into content units.
 */
#include "runtime/display/screen.h"

namespace wz {
namespace {

constexpr float kFullSizeArtFromScale = 0.62f;  // pixels per content unit
constexpr int kFullSizeArtFromHeight = 1027;    // pixels

// The smaller ratio, so that the whole content area fits: a 1920 by 1080 window gives min(0.94,
// 0.70) = 0.70.
float displayScale(PixelSize size) {
  const Vec2 pixels = toVec2(size);
  return std::min(pixels.x / kContentSize.x, pixels.y / kContentSize.y);
}

}  // namespace

Screen Screen::fit(PixelSize window, PixelSize monitor) {
  // The window measured in content units: 1920 by 1080 shows about 2731 by 1536.
  const Bounds visible = Bounds::around(kContentSize / 2, toVec2(window) / displayScale(window));
  return {.window = window,
          .visible = visible,
          .safe = visible,
          .pixelWidth = std::min(window.width, window.height),
          .pixelHeight = std::max(window.width, window.height),
          // Judged by the monitor, so that a window that is maximised later stays sharp.
          .halfSizeArt = monitor.height < kFullSizeArtFromHeight || displayScale(monitor) < kFullSizeArtFromScale};
}

Bounds Screen::viewportIn(PixelSize resized) const {
  const Vec2 pixels = toVec2(resized);
  // Keeps the visible area's proportions, so a window of another shape has empty bars on two
  // sides.
  const float scale = std::min(pixels.x / visible.width(), pixels.y / visible.height());
  return Bounds::around(pixels / 2, visible.size() * scale);
}

Vec2 Screen::pixelToContent(Vec2 pixel, PixelSize resized) const {
  const Bounds viewport = viewportIn(resized);
  return visible.centre() + (pixel - viewport.centre()) * (visible.width() / viewport.width());
}

}  // namespace wz
