/*
 * Checks the pictures that the game loads, as TestRuntime finds them in the resource folder. One
 * test compares the sizes of certain frames with a table, one measures each image file against the
 * texture limit, and one covers the stage with tiles and looks for gaps. Each test makes its own
 * runtime, so they share nothing but the constant tables.
 */
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <string>

#include "runtime/display/artLibrary.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "runtime/render/pixels.h"
#include "runtime/system/files.h"
#include "support/runtime/screenshot.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

// One expectation: the frame of this name in this sheet must report this size.
struct FrameSize {
  const char* sheet;
  const char* frame;
  Vec2 size;
};

constexpr const char* kCommon = "castles/castle_common.png";
constexpr const char* kGears = "blocks/gear/gears.png";

// Bodies are measured from these pictures, so redrawing one at another size would change how the game plays.
constexpr FrameSize kMeasuredFrames[] = {
    {kCommon, "key", {160, 124}},       {kCommon, "key_glow", {170, 150}},  {kCommon, "entrance_bridge", {660, 60}},
    {kCommon, "bubble", {190, 190}},    {kCommon, "donut", {116, 116}},     {kCommon, "cupcake", {124, 140}},
    {kCommon, "icecream1", {104, 170}}, {kCommon, "icecream2", {80, 158}},  {kCommon, "icecream3", {80, 158}},
    {kCommon, "lolipop", {120, 164}},   {kGears, "gear", {235, 235}},       {kGears, "nail_back", {222, 222}},
    {kGears, "stick", {40, 172}},       {kGears, "block_center", {84, 84}},
};

TEST(CastleArt, PicturesThatBodiesAreMeasuredFromKeepTheirSize) {
  TestRuntime test;
  ArtLibrary& art = test.runtime.art();
  for (const auto& [sheet, frame, size] : kMeasuredFrames)
    EXPECT_EQ(art.frame(art.sheet(sheet), frame)->size, size) << frame;
  // These pictures are files of their own and in no sheet, so they are asked for by path.
  EXPECT_EQ(art.picture("blocks/bridge/body.jpg")->size, (Vec2{205, 34}));
  EXPECT_EQ(art.picture("blocks/bridge/pin.png")->size, (Vec2{13, 10}));
  EXPECT_EQ(art.picture("blocks/bridge/ring.png")->size, (Vec2{20, 20}));
  EXPECT_EQ(art.picture("blocks/hatch/hatch.png")->size, (Vec2{220, 40}));
}

// Each castle's fill, floor and back wall.
constexpr std::array<const char*, 3> kTiles[] = {
    {"block_yellow", "block_yellowOrnament", "block_yellowDark"},
    {"block_pink", "block_pinkOrnament", "block_pinkDark"},
    {"block_green", "block_greenOrnament", "block_greenDark"},
    {"block_orange", "block_orangeOrnament", "block_orangeDark"},
    {"block_cremeFlat", "block_cremeOrnament", "block_cremeDark"},
    {"block_redGradient", "block_topbricks_withline", "block_redDark"},
};

// Covers the screen with tiles of every castle, some mirrored, off the pixel grid.
void layTiles(TestRuntime& test) {
  // Eleven columns and eight rows of 220 units put the last centres at about 2200 and 1540, past
  // the right and lower edges of a stage of 2048 by 1536.
  constexpr float kCell = 220;
  for (int row = 0; row < 8; ++row) {
    // Eight rows go round six castles, so the first two appear twice. The table counts castles
    // from 0 and the files from 1.
    const int castle = row % 6;
    const SheetPtr sheet = test.runtime.art().sheet("castles/castle" + std::to_string(castle + 1) + ".png");
    for (int column = 0; column < 11; ++column) {
      // column / 2 % 3 runs 0, 0, 1, 1, 2, 2, 0 and so on, so each kind of tile meets itself as
      // well as the next kind. As odd columns are flipped, the two tiles of a pair are one upright
      // and one mirrored.
      Image& tile = test.stage.add<Image>(sheet, kTiles[castle][column / 2 % 3]);
      // The fractions put the edges between pixels, where blending would let the background
      // through.
      tile.setPosition(column * kCell + 0.7f, row * kCell + 0.3f);
      tile.setYScale(column % 2 == 0 ? 1.f : -1.f);
    }
  }
}

// OpenGL ES 3.0 promises textures of 2048 pixels a side, and no more.
TEST(CastleArt, EveryPictureFitsTheSmallestTextureAtBothSizes) {
  TestRuntime test;
  const std::filesystem::path resources = test.runtime.files().path("", Folder::resources);
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    const std::string file = entry.path().string();
    const std::optional<PixelSize> size = readImageSize(file);
    // Files that are not images have no size and are passed over.
    if (!size) continue;
    ++pictures;
    // Files with "-x05." in their name are the half-size set, so half the limit applies: 1024
    // instead of 2048.
    const int most = file.find("-x05.") != std::string::npos ? 1024 : 2048;
    EXPECT_LE(std::max(size->width, size->height), most) << file;
  }
  // Keeps the test from passing on an empty or wrong folder, where the loop would check nothing.
  EXPECT_GT(pictures, 100);
}

TEST(CastleArt, NothingShowsBetweenTilesInEitherImageSet) {
  // The window stays the same and the monitor changes, which makes the runtime choose the other
  // image set.
  for (PixelSize monitor : {PixelSize{1024, 768}, PixelSize{2560, 1920}}) {
    TestRuntime test({.window = {1024, 768}, .monitor = monitor});
    // Added before the tiles, so it lies behind them.
    Rect& sky = test.stage.add<Rect>(5000.f, 5000.f);
    layTiles(test);

    sky.setFillColor({1, 1, 1});
    const Pixels byDay = screenshot(test.runtime);
    // The scene is the same but for the sky. A pixel that lets even a little of it through differs
    // between white and black, so equal screenshots mean that the tiles cover everything.
    sky.setFillColor({0, 0, 0});
    EXPECT_TRUE(screenshot(test.runtime) == byDay) << "monitor " << monitor.width;
    EXPECT_THAT(test.errors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace wz
