/*
 * Checks the decorations behind and in front of a scene by their geometry, by the pixels they draw
 * and by the sequences they play. Backgrounds must fill the visible screen in each window shape
 * tried, and tiled ones must keep doing so while they scroll and wrap. Tiles are put back in place
 * by updateMatrix(), so the loops call it after each move and before they measure.
 */
#include "foundation/common/sceneArt.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/common/dragonTop.h"
#include "foundation/common/snowEffect.h"
#include "support/foundation/testCommon.h"
#include "support/runtime/screenshot.h"

namespace wz {
namespace {

bool covers(const DisplayObject& obj, const Bounds& area) {
  // The margin of 0.01 absorbs float rounding. The area lies inside exactly when joining it
  // changes nothing.
  const Bounds bounds = obj.contentBounds().grownBy(0.01f);
  return bounds.joined(area) == bounds;
}

TEST(SceneArt, CoversEveryShapeOfScreenWhereverTheStarsDrift) {
  for (const PixelSize window : {PixelSize{1024, 768}, {1920, 1080}, {2560, 720}, {600, 1000}}) {
    TestCommon app({.window = window});
    const Bounds screen = app.runtime.screen().visible;
    EXPECT_TRUE(covers(createBackground(app.stage, true), screen));
    EXPECT_TRUE(covers(createFrontTexture(app.stage, app.common.settings), screen));
    EXPECT_TRUE(covers(createFrontGradient(app.stage, app.common.settings, 5), screen));

    MovingBack& stars = createStarsGr(app.stage);
    // Drifts far past the size of any tile, diagonally and with a small extra shift of the tiles,
    // so that wrapping in both directions is met at many offsets.
    for (float moved = 0; moved < 200000; moved += 100) {
      stars.setPosition(stars.initX - moved, stars.initY + moved / 2);
      stars.translateTiles({0, -0.3f});
      stars.updateMatrix();
      ASSERT_TRUE(covers(stars, screen)) << window.width << " wide, after " << moved;
      // The position must be wrapped as well as the tiles: the loop asks for nearly 200000, which
      // would otherwise cost precision.
      ASSERT_LT(std::abs(stars.x()), 52000);
    }
    EXPECT_TRUE(app.log.empty());
  }
}

TEST(SceneArt, TheTextureStretchesRatherThanAddASliver) {
  TestCommon app({.window = {1030, 768}});
  const Group& texture = createFrontTexture(app.stage, app.common.settings);
  // Two tiles are made to span the 2060 units; a third would show only a few units of itself.
  EXPECT_EQ(texture.numChildren(), 2);
  EXPECT_NEAR(texture.width(), 2060, 0.01);
}

TEST(SceneArt, MirroredTilesKeepAlternatingAsTheyWrap) {
  TestRuntime app;
  auto& back = app.stage.add<MovingBack>({.area = Bounds{0, 0, 150, 150}, .flipX = true, .file = "zImages/snow.png"});
  for (int i = 0; i < 40; ++i) {
    // Goes 450 to the left and then 750 to the right, so tiles wrap at both edges and the start is
    // passed again.
    back.translate({i < 15 ? -30.f : 30.f, 0});
    back.updateMatrix();
    for (const auto& tile : back.children()) {
      // Tiles stand 99 apart with the first at 50, so the column follows from the place alone. In
      // a negative odd column the remainder is -1, which still counts as mirrored.
      const long column = std::lround((tile->x() - 50) / 99);
      ASSERT_EQ(tile->xScale(), column % 2 == 0 ? 1 : -1);
    }
  }
}

TEST(SceneArt, SnowFallsAcrossAWideScreenUntilItIsStopped) {
  TestRuntime app({.window = {960, 540}});
  auto& snow = app.stage.add<SnowEffect>();
  // Counts the quarters of the width, 0 to 3, that hold a bright pixel in the lower half of the
  // picture. One step is made first so that there is a current frame to look at.
  const auto snowyQuarters = [&] {
    app.hand.step();
    const Pixels picture = screenshot(app.runtime);
    std::set<int> quarters;
    for (int y = picture.height() / 2; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.at(x, y).r > 100) quarters.insert(4 * x / picture.width());
      }
    }
    return quarters.size();
  };
  EXPECT_EQ(snowyQuarters(), 4);
  snow.stop();
  // Stopping doesn't clear the screen at once; flakes on their way need time to fall out of it.
  app.hand.wait(20s);
  EXPECT_EQ(snowyQuarters(), 0);
  EXPECT_TRUE(app.log.empty());
}

TEST(SceneArt, TheDragonsEyesWanderUntilItLooksStraight) {
  TestRuntime app;
  constexpr SheetDescription kAnySheet{"gearSprite", "blocks/gear/gears.png"};
  const std::string frame = kAnySheet.getSheet(app.runtime)->frames().at(0).name;
  // Any frame will do, since only the names of the sequences are compared. At 100ms each, 10s
  // leave ample time for all five to turn up.
  std::vector<Sequence> sequences;
  for (const char* name : {"seq1", "seq2", "seq3", "seq4", "seq5", "straightAndStop"})
    sequences.push_back({name, {frame}, 100ms, 1});

  std::set<std::string> begun;
  // The callback needs the dragon before its reference exists, so it goes through this pointer,
  // which is set right after construction and before time runs.
  const DragonTop* watched = nullptr;
  auto& dragon = app.stage.add<DragonTop>({kAnySheet, sequences, [&] { begun.insert(watched->eyes().sequence()); }});
  watched = &dragon;
  app.hand.wait(10s);
  dragon.lookStraightAndStop();
  app.hand.wait(1s);
  // An exact match: the closing "straightAndStop" must not be announced through the callback.
  EXPECT_EQ(begun, (std::set<std::string>{"seq1", "seq2", "seq3", "seq4", "seq5"}));
  EXPECT_EQ(dragon.eyes().sequence(), "straightAndStop");
}

}  // namespace
}  // namespace wz
