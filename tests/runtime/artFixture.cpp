/*
 * Fills a scratch folder with flat-coloured pictures and a frame table, then offers helpers that
 * read screenshots taken of them. Large flat areas let a test tell from one pixel which picture,
 * frame or half-size twin was drawn. The constructor writes the files, so they exist before a
 * runtime built on the folder starts.
 */
#include "runtime/artFixture.h"

#include <fstream>

namespace wz {
namespace {

constexpr const char* kFrameTable = R"({"sheetContentWidth": 144, "sheetContentHeight": 48, "frames": [
  {"name": "red", "x": 4, "y": 4, "width": 40, "height": 40,
   "sourceX": 0, "sourceY": 0, "sourceWidth": 40, "sourceHeight": 40},
  {"name": "green", "x": 52, "y": 4, "width": 40, "height": 40,
   "sourceX": 0, "sourceY": 0, "sourceWidth": 40, "sourceHeight": 40},
  {"name": "blue", "x": 100, "y": 4, "width": 40, "height": 40,
   "sourceX": 0, "sourceY": 0, "sourceWidth": 40, "sourceHeight": 40},
  {"name": "trimmed", "x": 52, "y": 4, "width": 40, "height": 40,
   "sourceX": 160, "sourceY": 60, "sourceWidth": 200, "sourceHeight": 100}]})";

Pixels stripes(PixelSize size, const std::vector<Rgba>& colors) {
  Pixels pixels(size);
  for (int y = 0; y < size.height; ++y) {
    // Integer division picks the stripe: at width 144 with three colours, x = 47 gives 0 and x =
    // 48 gives 1.
    for (int x = 0; x < size.width; ++x) pixels.at(x, y) = colors[x * colors.size() / size.width];
  }
  return pixels;
}

}  // namespace

TestArt::TestArt() {
  addImage("red.png", Pixels({200, 100}, kRed));
  addImage("red-x05.png", Pixels({100, 50}, kBlue));
  addImage("white.png", Pixels({200, 100}, kWhite));
  addImage("mask.png", stripes({200, 200}, {kWhite, kBlack}));
  addImage("mask-x05.png", stripes({100, 100}, {kWhite, kBlack}));
  addImage("sheet.png", stripes({144, 48}, {kRed, kGreen, kBlue}));
  addImage("sheet-x05.png", stripes({72, 24}, {kRed, kGreen, kBlue}));
  addFile("sheet.sheet.json", kFrameTable);
}

void TestArt::addImage(const std::string& name, const Pixels& pixels) const {
  // ASSERT_TRUE needs a function that returns void, which a constructor is not. A failure leaves
  // this function, but the constructor goes on to its next file.
  ASSERT_TRUE(savePng(pixels, folder() + "/" + name));
}

void TestArt::addFile(const std::string& name, const std::string& contents) const {
  std::ofstream(folder() + "/" + name, std::ios::binary) << contents;
}

testing::AssertionResult shows(const Pixels& shot, Vec2 point, Rgba color) {
  // Two content units make a pixel on the small monitor, so (300, 200) reads pixel (150, 100). On
  // another monitor this would read the wrong place.
  const Rgba seen = shot.at(static_cast<int>(point.x / 2), static_cast<int>(point.y / 2));
  const int error = std::max(
      {std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b), std::abs(seen.a - color.a)});
  return testing::AssertionResult(error <= 3)
         << fmt::format("({}, {}) is {} {} {} {}", point.x, point.y, seen.r, seen.g, seen.b, seen.a);
}

int litPixels(const Pixels& shot) {
  const Rgba* end = shot.data() + shot.width() * shot.height();
  // Alpha is left out, so opaque black does not count, while a pixel with a single non-zero colour
  // channel does.
  return static_cast<int>(
      std::count_if(shot.data(), end, [](const Rgba& pixel) { return pixel.r | pixel.g | pixel.b; }));
}

}  // namespace wz
