/*
 * Crops, pastes, scales and encodes bitmaps. Scaling and the PNG writer put Cairo surfaces
 * directly over the pixel vector, with rows of width * 4 bytes, so the vector must stay in place
 * while a surface exists. Cropping and halving read through clampedAt and may reach past the
 * edges, whereas at and paste check no bounds.
 */
#include "bake/pictures/bitmap.h"

#include <cairo.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace wz::bake {
namespace {

constexpr int kJpegQuality = 93;

// Two channels at a time, each with eight spare bits above it.
uint32_t average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  constexpr uint32_t kMask = 0x00ff00ff;
  // Adds 2 to each channel's sum before the division by 4, which rounds to nearest: 1, 1, 1 and 0
  // give (3 + 2) >> 2 = 1 instead of 0. A sum is at most 4 * 255 + 2 = 1022 and cannot reach the
  // next channel.
  constexpr uint32_t kRounding = 0x00020002;
  const auto pair = [&](int shift) {
    const uint32_t sum = (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
    // The mask also drops the two bits that the shift moves down from the upper channel.
    return ((sum + kRounding) >> 2 & kMask) << shift;
  };
  return pair(0) | pair(8);
}

}  // namespace

// Needs at least one pixel, since clamp must not get an upper bound below its lower one.
uint32_t Bitmap::clampedAt(int x, int y) const {
  return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

PixelRect Bitmap::visibleBounds() const {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // In premultiplied pixels full transparency leaves every channel at 0, so one comparison is
      // enough.
      if (clampedAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // Still -1 if no pixel was visible. One pixel instead of none keeps the crop from being empty.
  if (right < 0) return {0, 0, 1, 1};
  return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::region(const PixelRect& rect) const {
  Bitmap result(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) result.at(x, y) = clampedAt(rect.x + x, rect.y + y);
  }
  return result;
}

// Overwrites without blending. The other bitmap must fit inside this one, because a row that is
// too long would run on into the next.
void Bitmap::paste(const Bitmap& other, int left, int top) {
  for (int y = 0; y < other.height; ++y) {
    std::copy_n(&other.pixels[static_cast<size_t>(y) * other.width], other.width, &at(left, top + y));
  }
}

Bitmap Bitmap::halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  // With a width of 5 the result is 3 wide, and its last column averages column 4 with itself, as
  // clampedAt repeats the edge.
  for (int y = 0; y < height; y += 2) {
    for (int x = 0; x < width; x += 2) {
      half.at(x / 2, y / 2) =
          average(clampedAt(x, y), clampedAt(x + 1, y), clampedAt(x, y + 1), clampedAt(x + 1, y + 1));
    }
  }
  return half;
}

Bitmap Bitmap::scaledTo(int newWidth, int newHeight) const {
  Bitmap scaled(newWidth, newHeight);
  // Cairo only reads the source pixels.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  cairo_surface_t* from = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_surface_t* to = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(scaled.pixels.data()),
                                                            CAIRO_FORMAT_ARGB32, newWidth, newHeight, newWidth * 4);
  cairo_t* cairo = cairo_create(to);
  // Must come before the source is set, because Cairo fixes a source to the coordinates in force
  // at that moment.
  cairo_scale(cairo, 1.0 * newWidth / width, 1.0 * newHeight / height);
  cairo_set_source_surface(cairo, from, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
  // Near the borders the filter reads beyond the source. Repeated edge pixels keep them from
  // fading into transparency.
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  // Makes sure that all drawing has reached the pixels before they are used.
  cairo_surface_flush(to);
  cairo_surface_destroy(to);
  cairo_surface_destroy(from);
  return scaled;
}

std::string Bitmap::toPng() const {
  // Cairo only reads the pixels here.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4);
  std::string png;
  const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

std::string Bitmap::toJpeg() const {
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (const uint32_t pixel : pixels) {
    // Takes red, green and blue and drops alpha: 0xff102030 gives 0x10, 0x20, 0x30. The channels
    // stay premultiplied, so a transparent pixel turns black.
    for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
  }
  std::string jpeg;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_jpg_to_func(append, &jpeg, width, height, 3, rgb.data(), kJpegQuality);
  return jpeg;
}

}  // namespace wz::bake
