#include <gmock/gmock.h>

#include <cmath>

#include "journeys/shortChapter.h"
#include "runtime/physics/body.h"

namespace wz {
namespace {

using testing::IsEmpty;

constexpr float kOnePixel = 2;  // in the smallest of these windows
constexpr PixelSize kWindows[] = {{1024, 768}, {1920, 1080}, {2520, 1080}};

void expectFramed(ShortChapter& play, int levelNum, Side pinned) {
  play.hand().wait(3000ms);
  ASSERT_EQ(play.level().activeLevelNum, levelNum);
  const Bounds level = play.onScreen(levelNum);
  const Bounds screen = play.runtime().screen().visible;
  EXPECT_NEAR(pinned == Side::left ? level.xMin - screen.xMin : level.xMax - screen.xMax, 0, 0.1f);
  // Seven rows are four units taller than the screen.
  const Bounds tolerant = screen.grownBy(3.1f);
  EXPECT_TRUE(tolerant.contains({level.xMin, level.yMin}) && tolerant.contains({level.xMax, level.yMax}));
  EXPECT_EQ(play.context().backDragons().position(), play.camera());
}

TEST(Camera, FramesEveryPuzzleAndTheChamberInEveryShapeOfWindow) {
  for (const PixelSize window : kWindows) {
    SCOPED_TRACE(window.width);
    ShortChapter play({.window = window});
    expectFramed(play, kEntrance, Side::left);
    ASSERT_TRUE(play.rollToLevel(kKeyPuzzle));
    expectFramed(play, kKeyPuzzle, Side::left);
    ASSERT_TRUE(play.rollToLevel(kPitPuzzle));
    expectFramed(play, kPitPuzzle, Side::left);

    ASSERT_TRUE(play.rollToLevel(kChamber));
    play.hand().wait(3000ms);
    EXPECT_NEAR(play.onScreen(kChamber).centre().x, halfW, 0.1f);
    EXPECT_NEAR(play.onScreen(kChamber).yMin, -3, 0.1f);
    EXPECT_THAT(play.errors(), IsEmpty());
  }
}

// Leftwards, down a shaft, and from one puzzle straight into another below it.
constexpr const char* kWindingChain = R"(
1 puzzle
.........
.........
.........
.........
G.K...@..
#########
#########

2 runner left
.........
.........
#########
#........
#.......@
#.#######
#.#######

3 puzzle bottom
#@#######
#.#######
#.......#
#.......#
#.......#
#..K....#
#######G#

4 puzzle bottom 2
#####@###
#.......#
#.......#
#.......#
#.......#
#..K....#
#G#######

5 runner bottom
#@#######
#########
)";

TEST(Camera, FollowsAChainThatWindsLeftAndDown) {
  ShortChapter play({.window = {1920, 1080}, .game = GameStart{.chain = kWindingChain}});
  expectFramed(play, 1, Side::right);
  ASSERT_TRUE(play.rollUntil([&] { return play.level().activeLevelNum == 3; }, -1));
  expectFramed(play, 3, Side::left);
  ASSERT_TRUE(play.rollToLevel(4));
  expectFramed(play, 4, Side::left);
  EXPECT_THAT(play.errors(), IsEmpty());
}

TEST(Camera, RestsThroughSmallDragsAndNeverShowsWhatLiesBehindTheStart) {
  ShortChapter play;
  const Vec2 start = play.camera();
  play.dragBy(-1);
  play.hand().wait(2000ms);
  EXPECT_EQ(play.camera(), start);

  ASSERT_TRUE(play.rollToLevel(kCorridor));
  play.dragBy(3);
  play.hand().wait(10'000ms);
  const Vec2 rest = play.camera();
  EXPECT_NEAR(play.character().localToContent().x, halfW, kCellSize);

  // The character stands against the cage's right wall, with room to its left.
  const float from = play.character().x();
  play.dragBy(-0.5f);
  ASSERT_LT(play.character().x(), from - 80);
  play.dragBy(0.4f);
  play.hand().wait(2000ms);
  EXPECT_NEAR(play.camera().x, rest.x, 1);
  EXPECT_EQ(play.camera().y, rest.y);
}

TEST(Camera, ScrollsWithoutJitterAtSixtyPicturesASecond) {
  ShortChapter play;
  ASSERT_TRUE(play.rollUntil([&] { return play.character().cell.column >= 6; }));
  std::vector<float> drawn;
  const ChapterGroup& chapterGr = play.context().chapterGr();
  play.runtime().onFrame(chapterGr, [&] {
    for (const float progress : {0.5f, 1.f}) drawn.push_back(chapterGr.drawnPose(progress).position.x);
  });
  ASSERT_TRUE(
      play.rollUntil([&] { return play.character().cell.column >= 7 && play.character().levelNum() == kCorridor; }));
  ASSERT_LT(drawn.back(), -2000);

  for (std::size_t i = 2; i < drawn.size(); ++i) {
    const float step = drawn[i] - drawn[i - 1];
    ASSERT_LE(step, 0.05f) << "it went backwards in picture " << i;
    ASSERT_LT(std::abs(step - (drawn[i - 1] - drawn[i - 2])), kOnePixel) << "it jerked in picture " << i;
  }
}

TEST(Camera, FollowsALift) {
  ShortChapter play;
  ASSERT_TRUE(play.rollUntil([&] { return play.character().onLift; }));
  const float cameraBefore = play.camera().y;
  const Bounds screen = play.runtime().screen().visible;
  bool stayedInView = true;
  ASSERT_TRUE(play.hand().waitUntil(
      [&] {
        stayedInView = stayedInView && screen.contains(play.character().localToContent());
        return !play.character().onLift;
      },
      15'000ms));
  EXPECT_TRUE(stayedInView);
  EXPECT_EQ(play.level().activeLevelNum, kGallery);
  EXPECT_GT(play.camera().y, cameraBefore + 6 * kCellSize);
  EXPECT_THAT(play.errors(), IsEmpty());
}

// A potion on a shelf above a gap, and a floor for it to break on; then the way out.
const std::string kFumeChain = R"(
1 puzzle
.........
.........
#.P......
###.#####
@...K...G
#########
#########
)" + std::string(kWayToTheChamber);

// The cage moves only when the character presses on its walls. Where the game itself moves the character, the
// camera must not report it as lost.
TEST(Camera, DoesNotLoseACharacterThatTheGameMoves) {
  {
    SCOPED_TRACE("carried by a potion's fume");
    ShortChapter play({.game = GameStart{.chain = kFumeChain}});
    const Vec2 bottle = play.level().findBlock(BlockName::potion)->localToContent();
    play.hand().drag(bottle, bottle + Vec2{kCellSize, 0}, 500ms);
    play.hand().wait(3000ms);
    // Rolled slowly into the waiting fume, it is lifted and glides to the middle of the cell with its body off.
    const Vec2 from = play.character().localToContent();
    play.hand().press(from);
    play.hand().slide(from, from + Vec2{3 * kCellSize, 0}, 3000ms);
    EXPECT_FALSE(play.character().body()->isActive());
    play.hand().lift({});
    play.hand().wait(2000ms);
    EXPECT_THAT(play.errors(), IsEmpty());
  }
  {
    SCOPED_TRACE("squeezed out of the level, and put back at its edge");
    ShortChapter play;
    const float far = play.level().table(kEntrance).startPoint.x - 2 * kCellSize;
    play.character().setPosition(far, play.character().y());
    play.hand().wait(1000ms);
    EXPECT_EQ(play.character().cell.column, 1);
    EXPECT_THAT(play.errors(), IsEmpty());
  }
}

// The cage's wall comes along only in the tick after the character has got into it: pushed out at once by the solver
// from a corner that a drag has wedged it into, further than its speed would carry it, or flung from a little way off
// faster than a finger can fling it. Neither character is lost.
TEST(Camera, DoesNotLoseACharacterThatLandsInsideTheCagesWall) {
  for (const bool flung : {false, true}) {
    SCOPED_TRACE(flung ? "flung from a little way off" : "pushed out of a corner");
    ShortChapter play;
    ASSERT_TRUE(play.rollToLevel(kCorridor));
    play.dragBy(3);
    play.hand().wait(10'000ms);  // against the cage's right wall
    LevelCharacter& character = play.character();
    int ticks = 0;
    // Between the solver and the camera.
    const Handle once = play.runtime().onSpriteStep(character, [&] {
      ++ticks;
      if (!flung && ticks == 1) character.setPosition(character.x() + 100, character.y());
      if (flung && ticks == 1) character.setPosition(character.x() - 10, character.y());
      if (flung && ticks == 10) character.body()->setLinearVelocity({200 * kTicksPerSecond, 0});
    });
    play.hand().wait(1000ms);
    EXPECT_GT(ticks, 10);
    EXPECT_THAT(play.errors(), IsEmpty());
  }
}

}  // namespace
}  // namespace wz
