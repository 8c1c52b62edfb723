/*
 * Bakes small sources written into a temporary folder and reads back what comes out: decoded
 * bitmaps, the frame table of a sheet, or the picture that the game draws from it. A picture is
 * baked at full size and at half size, the latter with "-x05" in its name. Within a test, bakes
 * follow one another over the same output folder and cache, so the order of the steps is part of
 * what is tested. bakeCleanly also fails the test if a bake reports an error.
 */
#include <gmock/gmock.h>
#include <stb_image.h>

#include <nlohmann/json.hpp>

#include "bake/pictures/bitmap.h"
#include "bakeFixture.h"
#include "runtime/display/artLibrary.h"
#include "runtime/display/image.h"
#include "support/runtime/screenshot.h"
#include "support/runtime/testRuntime.h"

namespace wz::bake {
namespace {

// On a little-endian machine the lowest byte comes first in memory: 0xff0000ff is red 255, green
// 0, blue 0, alpha 255.
constexpr uint32_t kRed = 0xff0000ff, kBlue = 0xffff0000;  // as RGBA bytes in memory

std::string svg(const std::string& attributes, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

// Its markup has single quotes and no braces, so it can also stand inside a Python f-string, with
// "{INK}" as the colour.
std::string square(const std::string& colour) {
  return svg("width='8' height='8'", "<rect width='8' height='8' fill='" + colour + "'/>");
}

class Baking : public BakeFixture {
 protected:
  // Asks for four channels whatever the file has, so that one pixel fills one uint32_t, for a JPEG
  // too. The pixels are copied before stb's buffer is freed.
  Bitmap load(const std::string& name) const {
    int width = 0, height = 0;
    stbi_uc* data = stbi_load(out(name).c_str(), &width, &height, nullptr, 4);
    if (!data) throw std::runtime_error(name + " is no image");
    Bitmap bitmap(width, height);
    std::copy_n(reinterpret_cast<uint32_t*>(data), bitmap.pixels.size(), bitmap.pixels.begin());
    stbi_image_free(data);
    return bitmap;
  }
};

TEST_F(Baking, BoardPicturesShareDefinitionsButNotTheBackdrop) {
  // Each inner svg with an id becomes a picture of its own. The first needs the style and a
  // gradient that takes its stops from another one; the second borrows a shape from the first. The
  // lime backdrop belongs to neither and must not show in them.
  write("art/ui/board.svg", svg("width='99' height='99' viewBox='0 0 99 99'", R"svg(
      <style>.warm { fill: url(#glow) }</style>
      <defs><linearGradient id="base"><stop stop-color="red"/></linearGradient>
            <linearGradient id="glow" href="#base"/></defs>
      <rect width="99" height="99" fill="lime"/>
      <svg id="first" x="10" y="10" width="9" height="6"><rect id="dot" class="warm" width="4" height="4"/></svg>
      <svg id="second" x="40" y="10" width="8" height="8"><use href="#dot" x="4" y="4"/></svg>
      <svg id="sky" x="60" width="16" height="16" data-format="jpg"><rect width="16" height="16" fill="blue"/></svg>)svg"));
  bakeCleanly();

  EXPECT_EQ(load("ui/first.png").at(0, 0), kRed);
  // Half of 9 is 4.5, and the width is rounded up.
  EXPECT_EQ(load("ui/first-x05.png").width, 5);
  // The borrowed 4 by 4 square starts at (4, 4), so (3, 3) is still transparent, where the
  // backdrop would show if it were drawn. At half size the square starts at (2, 2).
  EXPECT_EQ(load("ui/second.png").at(3, 3), 0u);
  EXPECT_EQ(load("ui/second-x05.png").at(2, 2), kRed);
  // Takes out the blue byte. JPEG is lossy, so the test asks for nearly full blue and not for the
  // exact colour.
  EXPECT_GT(load("ui/sky-x05.jpg").at(4, 4) >> 16 & 0xff, 250u);
  EXPECT_FALSE(fs::exists(out("ui/board.png")));
}

TEST_F(Baking, SheetFramesAreOrderedTrimmedAndExtrudedAtBothSizes) {
  // "b" is written before "a" but expected as the second frame, so the order comes from the names.
  // Its shape starts at (3, 5) and is 7 by 9, which is what trimming has to leave of the 20 by 30
  // picture.
  write("art/tiles.sheet/b.svg",
        svg("width='20' height='30' data-trim='true'", "<path d='M3 5h7v9h-7z' fill='blue'/>"));
  write("art/tiles.sheet/a.svg", svg("width='11' height='7'", "<rect width='11' height='7' fill='red'/>"));
  bakeCleanly();

  const auto table = nlohmann::json::parse(readFile(out("tiles.sheet.json")));
  const auto& trimmed = table["frames"][1];
  EXPECT_EQ(trimmed["name"], "b");
  for (const auto& [field, value] : {std::pair{"sourceX", 3},
                                     {"sourceY", 5},
                                     {"width", 7},
                                     {"height", 9},
                                     {"sourceWidth", 20},
                                     {"sourceHeight", 30}}) {
    EXPECT_EQ(trimmed[field], value) << field;
  }
  // The second value is what the table's numbers are divided by: they are in full-size pixels, for
  // the half-size sheet too.
  for (const auto& [file, scale] : {std::pair{"tiles.png", 1}, {"tiles-x05.png", 2}}) {
    const Bitmap sheet = load(file);
    EXPECT_EQ(sheet.width * scale, table["sheetContentWidth"]);
    for (const auto& frame : table["frames"]) {
      const int x = frame["x"], y = frame["y"], width = frame["width"], height = frame["height"];
      // Both must be even, or halving them would put the frame between two pixels of the small
      // sheet.
      EXPECT_EQ(x % 2 + y % 2, 0);
      // Takes the frame with a border of one pixel, which must repeat the frame's colour so that
      // filtering at the edge picks up nothing else. Sizes are rounded up: the frame 11 wide gives
      // 13 columns at full size, and 6 + 2 = 8 at half size.
      const Bitmap withBorder = sheet.region(
          {x / scale - 1, y / scale - 1, (width + scale - 1) / scale + 2, (height + scale - 1) / scale + 2});
      for (const uint32_t pixel : withBorder.pixels) ASSERT_EQ(pixel, frame["name"] == "a" ? kRed : kBlue) << file;
    }
  }
}

// No graphics card may be asked for a texture wider or higher than 2048 pixels.
TEST_F(Baking, ASheetTooLargeForOneTextureGoesOnToMorePagesAndShrinksAFrameThatNoPageHolds) {
  // Two squares of 1500 cannot lie side by side or one above the other within 2048, so they need
  // two pages. The strip of 3000 fits on no page and has to be shrunk.
  write("art/big.sheet/left.svg", svg("width='1500' height='1500'", "<rect width='1500' height='1500' fill='red'/>"));
  write("art/big.sheet/right.svg", svg("width='1500' height='1500'", "<rect width='1500' height='1500' fill='blue'/>"));
  write("art/big.sheet/wide.svg", svg("width='3000' height='40'",
                                      "<rect width='1500' height='40' fill='red'/>"
                                      "<rect x='1500' width='1500' height='40' fill='blue'/>"));
  bakeCleanly();
  for (const auto& [file, most] :
       {std::pair{"big.png", 2048}, {"big-page2.png", 2048}, {"big-x05.png", 1024}, {"big-page2-x05.png", 1024}}) {
    const Bitmap page = load(file);
    EXPECT_LE(std::max(page.width, page.height), most) << file;
  }
  // The shrunk strip must find room beside one of the squares.
  EXPECT_FALSE(fs::exists(out("big-page3.png")));

  for (const PixelSize monitor : {PixelSize{1024, 768}, PixelSize{2560, 1920}}) {
    TestRuntime game({.window = {1024, 768}, .monitor = monitor, .folders = {.resources = out("").string()}});
    ArtLibrary& art = game.runtime.art();
    // One name stands for the whole sheet; the frames lead to the pages.
    const SheetPtr sheet = art.sheet("big.png");
    EXPECT_EQ(art.frame(sheet, "left")->size, (Vec2{1500, 1500}));
    // A shrunk frame still reports the size it was drawn at, so the layout does not change.
    EXPECT_EQ(art.frame(sheet, "wide")->size, (Vec2{3000, 40}));
    EXPECT_NE(art.frame(sheet, "left")->texture, art.frame(sheet, "right")->texture);

    // Scaled, the strip is 1800 by 400 units, or 900 by 200 pixels around (512, 384). The two
    // points 112 pixels to either side lie well inside the red and the blue half, so a strip that
    // was cut off instead of shrunk would show here.
    Image& wide = game.stage.add<Image>(sheet, "wide");
    wide.setPosition(1024, 768);
    wide.setScale(0.6f, 10);
    const Pixels shot = screenshot(game.runtime);  // half a pixel a unit
    const Rgba leftQuarter = shot.at(512 - 112, 384), rightQuarter = shot.at(512 + 112, 384);
    EXPECT_GT(leftQuarter.r, 250) << monitor.width;
    EXPECT_EQ(leftQuarter.b, 0);
    EXPECT_GT(rightQuarter.b, 250);
    EXPECT_EQ(rightQuarter.r, 0);
    EXPECT_THAT(game.errors(), testing::IsEmpty());
  }
}

TEST_F(Baking, OnlyWhatChangedIsBakedAndStaleOutputsGo) {
  write("art/_paint.py", "INK = 'red'");
  write("art/a/computed.svg.py", "from _paint import INK\nprint(f\"" + square("{INK}") + "\")");
  write("art/b/plain.svg", square("red"));
  write("resources/texts/en.json", "{}");
  write("level_data/one.txt", "1");
  // Four sources are made: two pictures and two copied files. _paint.py is merely imported and
  // gives no output of its own. A picture counts once here although it gives two files.
  EXPECT_EQ(bakeCleanly().made, 4);
  EXPECT_EQ(readFile(out("texts/en.json")) + readFile(out("level_data/one.txt")), "{}1");
  const BakeReport again = bakeCleanly();
  EXPECT_EQ(again.made + again.fromCache, 0);

  // The script itself has not changed, but the module it imports has, and that must be enough to
  // bake its picture again and nothing else.
  write("art/_paint.py", "INK = 'blue'");
  EXPECT_EQ(bakeCleanly().made, 1);
  EXPECT_EQ(load("a/computed.png").at(0, 0), kBlue);

  fs::remove(source("art/b/plain.svg"));
  // This count is of files: the full-size and the half-size picture. The folder that they leave
  // empty has to go as well.
  EXPECT_EQ(bakeCleanly().removed, 2);
  EXPECT_FALSE(fs::exists(out("b")));
}

TEST_F(Baking, LostOutputsComeFromTheCacheUnlessItIsDamaged) {
  write("art/plain.svg", square("red"));
  bakeCleanly();
  fs::remove(out("plain.png"));
  EXPECT_EQ(bakeCleanly().fromCache, 1);
  EXPECT_EQ(load("plain.png").at(0, 0), kRed);

  fs::remove_all(out(""));
  // Sets each cache entry to 40 bytes. The bake has to notice that they cannot be used and make
  // the picture anew, not copy them out.
  for (const fs::path& entry : entriesOf(cache())) fs::resize_file(entry, 40);
  EXPECT_EQ(bakeCleanly().made, 1);
}

TEST_F(Baking, BrokenSourcesAreNamed) {
  // expectRejected removes its source again after the bake, so each case sees one error and not
  // those of the cases before.
  expectRejected("art/torn.svg", "<svg>\n<g></svg>", "line 2");
  expectRejected("art/odd.svg", svg("width='1.5' height='2'", ""), "whole number");
  expectRejected("art/s.sheet/lost.svg", svg("width='2' height='2'", "<use href='#gone'/>"), "gone");
  expectRejected("art/crash.svg.py", "1 / 0", "ZeroDivisionError");
  expectRejected("art/photo.bmp", "", "kind of source");
}

TEST_F(Baking, TwoSourcesOfOneFileAreAnErrorAndTheSurvivorWins) {
  write("art/same.svg", square("red"));
  bakeCleanly();
  // Both sources would give same.png. Once the copy is gone, the picture from the drawing has to
  // be there again, whatever the failed bake left behind.
  write("resources/same.png", "not a picture");
  EXPECT_EQ(bake().errors.size(), 1u);
  fs::remove(source("resources/same.png"));
  bakeCleanly();
  EXPECT_EQ(load("same.png").at(0, 0), kRed);
}

}  // namespace
}  // namespace wz::bake
