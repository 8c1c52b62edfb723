#include "runtime/display/screen.h"

namespace wz {
namespace {

constexpr float kFullSizeArtFromScale = 0.62f;  // pixels per content unit
constexpr int kFullSizeArtFromHeight = 1027;    // pixels

Vec2 toVec2(PixelSize size) { return {static_cast<float>(size.width), static_cast<float>(size.height)}; }

float displayScale(PixelSize size) {
  const Vec2 pixels = toVec2(size);
  return std::min(pixels.x / kContentSize.x, pixels.y / kContentSize.y);
}

}  // namespace

Screen Screen::fit(PixelSize window, PixelSize monitor) {
  const Bounds visible = Bounds::around(kContentSize / 2, toVec2(window) / displayScale(window));
  return {.visible = visible,
          .safe = visible,
          .pixelWidth = std::min(window.width, window.height),
          .pixelHeight = std::max(window.width, window.height),
          // Judged by the monitor, so that a window that is maximised later stays sharp.
          .halfSizeArt = monitor.height < kFullSizeArtFromHeight || displayScale(monitor) < kFullSizeArtFromScale};
}

}  // namespace wz
