#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/screen.h"

namespace wz {

// Eight bits a channel, premultiplied by alpha.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Rgba&) const = default;
};

// A picture in memory, top row first.
class Pixels {
 public:
  Pixels() = default;
  explicit Pixels(PixelSize size, Rgba fill = {});

  // Copies Cairo's ARGB32 layout: one native-endian, premultiplied word a pixel, `stride` bytes a row.
  static Pixels fromArgb32(const unsigned char* rows, PixelSize size, int stride);

  PixelSize size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  bool empty() const { return data_.empty(); }

  Rgba& at(int x, int y) { return data_[static_cast<std::size_t>(y) * size_.width + x]; }
  const Rgba& at(int x, int y) const { return data_[static_cast<std::size_t>(y) * size_.width + x]; }
  Rgba* data() { return data_.data(); }
  const Rgba* data() const { return data_.data(); }

  void flipVertically();

  bool operator==(const Pixels&) const = default;

 private:
  PixelSize size_{0, 0};
  std::vector<Rgba> data_;
};

// The size that a PNG or JPEG file's header states; nothing for a missing file or any other content.
std::optional<PixelSize> readImageSize(const std::string& file);

// Decodes a PNG or JPEG file; empty when that fails. May be called from any thread.
Pixels loadPixels(const std::string& file);

// The same for the bytes of a file that cannot be trusted; empty too when it has more pixels than that.
Pixels decodePixels(std::string_view bytes, std::int64_t mostPixels);

// Writes an opaque picture, such as a screenshot, making the folder if need be.
bool savePng(const Pixels& pixels, const std::string& file);

}  // namespace wz
