#pragma once

#include "runtime/display/screen.h"

namespace wz {

// The content area, which is always wholly on screen.
inline constexpr float fullW = kContentSize.x;
inline constexpr float fullH = kContentSize.y;
inline constexpr float halfW = fullW / 2;
inline constexpr float halfH = fullH / 2;

enum class Orientation { horizontal, vertical };
inline constexpr Orientation appOrientation = fullW > fullH ? Orientation::horizontal : Orientation::vertical;

// The visible area, in content units. Any display object can have it: `ScreenMetrics(runtime().screen())`.
struct ScreenMetrics {
  explicit ScreenMetrics(const Screen& screen)
      : leftEdge(screen.visible.xMin),
        topEdge(screen.visible.yMin),
        rightEdge(screen.visible.xMax),
        botEdge(screen.visible.yMax),
        screenW(screen.visible.width()),
        screenH(screen.visible.height()),
        diagonal(screen.visible.size().length()),
        notchW((screenW - screen.safe.width()) / 2),
        pixelWidth(screen.pixelWidth),
        pixelHeight(screen.pixelHeight),
        dynamicContentRatio(static_cast<float>(pixelWidth) / screenH) {}

  float leftEdge;
  float topEdge;
  float rightEdge;
  float botEdge;
  float screenW;
  float screenH;
  float diagonal;
  float notchW;               // hidden by a notch, on each side
  int pixelWidth;             // the screen's short side
  int pixelHeight;            // its long side
  float dynamicContentRatio;  // pixels per content unit
};

}  // namespace wz
