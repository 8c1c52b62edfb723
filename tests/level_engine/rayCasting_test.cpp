/*
 * Traces the sun's rays through small puzzles and checks where they end and whether a mirror turns
 * them onto a ghost. The tests change the scene, let the game step once and then collect the
 * visible lines of the beam group afresh.
 */
#include "runtime/display/shapes.h"
#include "support/level_engine/puzzles.h"

namespace wz {
namespace {

using enum BlockName;

std::vector<const Line*> shownLines(TestGame& game) {
  std::vector<const Line*> lines;
  for (const auto& child : game.context().levelGr(1).beamsGr->children()) {
    if (child->isVisible()) lines.push_back(static_cast<const Line*>(child.get()));
  }
  return lines;
}

TEST(SunBeam, PassesWhatIsTransparentAndIsCutByACrateAtOnce) {
  TestGame game({.chain = puzzle({"....B....", "....K....", "@.C.....G", "#########"}) + "sun 5 180\n"});
  // Each ray takes two lines, and two more once a mirror reflects it, hence the 4 * kNumRays in
  // the next test.
  ASSERT_EQ(shownLines(game).size(), 2u * kNumRays);
  for (const Line* line : shownLines(game)) EXPECT_NEAR(line->to().y, 6 * kCellSize + 2, 1);
  // The fan is centred on x = 990, the middle of column 5, and its outer rays start 96 to either
  // side.
  EXPECT_FLOAT_EQ(shownLines(game).front()->from().x, 990 - 96);
  EXPECT_FLOAT_EQ(shownLines(game).back()->from().x, 990 + 96);
  EXPECT_FALSE(game.context().activeLevel().ghostBeamInfo()) << "sunlight without a mirror does nothing";

  putAt(game, game.block(chest), {2, 5, 1});
  game.hand.step();
  for (const Line* line : shownLines(game)) EXPECT_LT(line->to().y, 2 * kCellSize);
}

TEST(SunBeam, ReachesAGhostByAMirrorOnceItHasFadedIn) {
  TestGame game(
      {.chain = "legend m mirror:45\n" + puzzle({"..m..B...", ".........", "@.C.....G", "#########"}) + "sun 3 180\n"});
  // This is a reference to the level's own optional, so the later checks see it change and finally
  // become empty without fetching it again.
  const auto& info = game.context().activeLevel().ghostBeamInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->raysTouchedGhostOnSingleFrame, 0);
  EXPECT_EQ(info->lastMirrorX, game.block(mirror).x());

  game.context().levelGr(1).beamsGr->setAlpha(1);
  game.hand.step();
  EXPECT_EQ(info->raysTouchedGhostOnSingleFrame, kNumRays);
  EXPECT_EQ(shownLines(game).size(), 4u * kNumRays);

  game.level().table(1).sun->numMirrors = 0;
  game.hand.step();
  EXPECT_FALSE(info);
  EXPECT_EQ(shownLines(game).size(), 2u * kNumRays) << "the reflections are no longer drawn";
}

}  // namespace
}  // namespace wz
