#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wz::bake {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Premultiplied ARGB pixels, as Cairo draws them.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  // Outside the bitmap this is the nearest edge pixel.
  uint32_t clampedAt(int x, int y) const;

  // The smallest rectangle around all that shows; one pixel if nothing does.
  PixelRect visibleBounds() const;
  // Where the rectangle reaches outside, the edges are extruded.
  Bitmap region(const PixelRect& rect) const;
  void paste(const Bitmap& other, int left, int top);
  // Half as large, rounded up.
  Bitmap halved() const;
  // Stretched or squeezed to that size, each pixel the average of what it covers.
  Bitmap scaledTo(int newWidth, int newHeight) const;

  std::string toPng() const;
  std::string toJpeg() const;

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace wz::bake
