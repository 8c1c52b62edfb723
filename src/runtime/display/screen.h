#pragma once

#include "runtime/core/geometry.h"

namespace wz {

// The content area: always wholly visible, centred in the window.
inline constexpr Vec2 kContentSize{2048, 1536};

struct PixelSize {
  int width = 1024;
  int height = 768;

  bool operator==(const PixelSize&) const = default;
};

constexpr Vec2 toVec2(PixelSize size) { return {static_cast<float>(size.width), static_cast<float>(size.height)}; }

// How the content area meets the window. Fixed at start: a later resize scales the same visible area into the window.
struct Screen {
  static Screen fit(PixelSize window, PixelSize monitor);

  // Where the visible area lies, in pixels, in a window that may since have changed its size.
  Bounds viewportIn(PixelSize resized) const;
  Vec2 pixelToContent(Vec2 pixel, PixelSize resized) const;

  PixelSize window;     // at the start
  Bounds visible;       // in content units; reaches beyond the content area on two opposite sides
  Bounds safe;          // what no notch or rounded corner hides
  int pixelWidth = 0;   // the screen's short side
  int pixelHeight = 0;  // the screen's long side
  bool halfSizeArt = false;
};

}  // namespace wz
