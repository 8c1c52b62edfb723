/*
 * Reads PNG and JPEG pictures into tightly packed, premultiplied RGBA rows and writes such rows
 * back as PNG. The size probes look only at a stream's headers, so a picture can be measured, and
 * refused, before it is decoded. File and memory input both end in decode, which has SDL_image do
 * the work and then brings the result to the one pixel layout used here. Failure comes back as an
 * empty value or as false.
 */
#include "runtime/render/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace wz {
namespace {

// Larger than any picture of ours; a downloaded file that claims more is not worth its memory.
constexpr std::uint32_t kMaxImageSide = 8192;

constexpr std::uint32_t kPngSignature = 0x89504e47;
// The signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts at
// byte 16.
constexpr int kPngSizeOffset = 16;
constexpr std::uint32_t kJpegStart = 0xffd8;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Past the end, get() yields -1, which enters the value as 0xff. A missing file thus gives the
// signature 0xffffffff, which matches neither format; a size cut short is caught by the stream
// test in checkedSize.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
  std::uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
  return value;
}

std::optional<PixelSize> checkedSize(const std::istream& in, std::uint32_t width, std::uint32_t height) {
  if (!in || std::min(width, height) == 0 || std::max(width, height) > kMaxImageSide) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> readPngSize(std::istream& in) {
  in.seekg(kPngSizeOffset);
  const std::uint32_t width = readBigEndian(in, 4);
  const std::uint32_t height = readBigEndian(in, 4);
  return checkedSize(in, width, height);
}

// Three markers in the start-of-frame range mean something else.
bool startsJpegFrame(std::uint32_t marker) {
  return marker >= 0xffc0 && marker <= 0xffcf && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc;
}

std::optional<PixelSize> readJpegSize(std::istream& in) {
  in.seekg(2);
  while (in) {
    const std::uint32_t marker = readBigEndian(in, 2);
    const std::uint32_t length = readBigEndian(in, 2);
    // With less than 2, the unsigned length - 2 below would wrap round to a huge count.
    if (length < 2) break;
    if (startsJpegFrame(marker)) {
      in.ignore(1);  // bits a sample
      // A JPEG frame states its height before its width.
      const std::uint32_t height = readBigEndian(in, 2);
      const std::uint32_t width = readBigEndian(in, 2);
      return checkedSize(in, width, height);
    }
    // The length counts its own two bytes: a segment of length 16 has 14 more to skip.
    in.ignore(length - 2);
  }
  return std::nullopt;
}

// Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
// division would give 1.
void premultiply(Rgba& pixel) {
  if (pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
  }
}

// SDL_image starts its codecs on first use, which two threads must not do at once.
void startCodecs() { [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::optional<PixelSize> readSize(std::istream&& in) {
  const std::uint32_t signature = readBigEndian(in, 4);
  if (signature == kPngSignature) return readPngSize(in);
  if (signature >> 16 == kJpegStart) return readJpegSize(in);
  return std::nullopt;
}

// Closes the stream.
Pixels decode(SDL_RWops* stream) {
  startCodecs();
  Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The new surface is made before reset frees the old one. A failed conversion leaves null,
    // which the next test catches.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  Pixels pixels({surface->w, surface->h});
  const auto* row = static_cast<const unsigned char*>(surface->pixels);
  // Goes row by row because SDL may pad its rows, so that the pitch exceeds width * 4, while
  // Pixels has no gaps.
  for (int y = 0; y < pixels.height(); ++y, row += surface->pitch) {
    Rgba* target = &pixels.at(0, y);
    std::memcpy(target, row, pixels.width() * sizeof(Rgba));
    std::for_each(target, target + pixels.width(), premultiply);
  }
  return pixels;
}

}  // namespace

Pixels::Pixels(PixelSize size, Rgba fill)
    : size_(size), data_(static_cast<std::size_t>(size.width) * size.height, fill) {}

Pixels Pixels::fromArgb32(const unsigned char* rows, PixelSize size, int stride) {
  Pixels pixels(size);
  // Only the channel order changes; the colours arrive premultiplied and stay so.
  SDL_ConvertPixels(size.width, size.height, SDL_PIXELFORMAT_ARGB8888, rows, stride, SDL_PIXELFORMAT_RGBA32,
                    pixels.data(), size.width * static_cast<int>(sizeof(Rgba)));
  return pixels;
}

void Pixels::flipVertically() {
  // The middle row of an odd height stays put: of 5 rows, 0 and 4 swap, then 1 and 3. An empty
  // picture starts with bottom at -1 and swaps nothing.
  for (int top = 0, bottom = height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&at(0, top), &at(0, top) + width(), &at(0, bottom));
  }
}

std::optional<PixelSize> readImageSize(const std::string& file) {
  return readSize(std::ifstream(file, std::ios::binary));
}

Pixels loadPixels(const std::string& file) { return decode(SDL_RWFromFile(file.c_str(), "rb")); }

Pixels decodePixels(std::string_view bytes, std::int64_t mostPixels) {
  const std::optional<PixelSize> size = readSize(std::istringstream(std::string(bytes)));
  // The product is taken in 64 bits and checked before decode allocates anything. Exactly
  // `mostPixels` still passes.
  if (!size || std::int64_t{size->width} * size->height > mostPixels) return {};
  return decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

bool savePng(const Pixels& pixels, const std::string& file) {
  startCodecs();
  std::error_code ignored;  // a folder that cannot be made shows as a failed write
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  // The surface borrows the memory of `pixels` and does not free it. Saving only reads it, hence
  // the const_cast.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), pixels.width(), pixels.height(), 32,
                                         pixels.width() * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace wz
