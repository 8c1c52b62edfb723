/*
 * Watches the dragon that lies behind the first of five levels: how its head breathes, blinks and
 * follows the finger, how a sleeper stirs, and how a tail is built and growls. Lair builds the
 * levels and gives access to the eyes. Whether a head sleeps depends on the seed, so findHead
 * tries seeds until it has the kind that a test needs. Sounds, smoke and movement come at their
 * own times, so they are gathered over many ticks or waited for.
 */
#include <gmock/gmock.h>

#include <memory>
#include <set>

#include "elements/dragons/dragonEye.h"
#include "elements/elementTable.h"
#include "level_engine/blockRoles.h"
#include "runtime/display/emitter.h"
#include "runtime/display/sprite.h"
#include "support/level_engine/testGame.h"
#include "support/runtime/probes.h"

namespace wz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kWalk = ".........\n.........\n.........\n.........\n@........\n#########\n#########\n";

// The dragon lies in the first of five levels.
struct Lair : TestGame {
  // The first level takes the kind, the walk and the dragon, and four runner levels follow to the
  // right. A puzzle also gets a key and a gate in its walkway, put in through argument 4, which is
  // empty for a runner.
  explicit Lair(std::string_view look, std::string_view kind = "runner", std::uint64_t seed = 1)
      : TestGame({.chain = fmt::format("{0}\n{1}{4}dragon 4,5 {2} back\n{3}{1}{3}{1}{3}{1}{3}{1}", kind, kWalk, look,
                                       "runner right\n", kind == "puzzle" ? "at 5,8 K\nat 5,9 G\n" : ""),
                  .elements = elementTable(),
                  .seed = seed}) {}
  // This also runs for the lairs that findHead tries and discards.
  ~Lair() {
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(runtime.mixer().missingFiles(), IsEmpty());
  }

  // The type serves as an index, 0 for the back eye and 1 for the front, so it relies on the back
  // eye coming first among the dragon's children.
  DragonEye& eye(DragonEye::Type type) { return *allBelow<DragonEye>(*dragon).at(type == DragonEye::Type::front); }
  std::string lid(DragonEye::Type type = DragonEye::Type::front) { return eye(type).lid().sequence(); }
  // How far the front iris is to the right of the middle of its eye, on the screen.
  float gaze() {
    DragonEye& front = eye(DragonEye::Type::front);
    return front.child(1).localToContent().x - front.localToContent().x;
  }
  // Takes the character to the last column, then pulls it on by 20 units a move until the next
  // level becomes active, giving up after 500. It settles before returning, so calls can follow
  // one another.
  void walkOn() {
    const int next = level().activeLevelNum + 1;
    dragToColumn(character(), kMaxColumns);
    const Vec2 from = character().localToContent();
    hand.press(from);
    for (Vec2 to = from; level().activeLevelNum < next && to.x < from.x + 500;) hand.moveTo(to += Vec2{20, 0});
    hand.lift(character().localToContent());
    settle();
    ASSERT_EQ(level().activeLevelNum, next);
  }

  // Set after the base class has built the levels. It is a Ref because the dragon goes away with
  // its level, and a test checks just that.
  Ref<DragonBlock> dragon = context().levelGr(1).dragon;
};

// One head in three sleeps.
std::unique_ptr<Lair> findHead(std::string_view look, bool asleep, std::string_view kind = "runner") {
  // Builds a whole game for each seed from 1 to 29 and returns the first whose front eye is as
  // asked. Throwing at the end keeps a test from running on the wrong kind of head.
  for (std::uint64_t seed = 1; seed < 30; ++seed) {
    auto lair = std::make_unique<Lair>(look, kind, seed);
    if ((lair->lid() == "sleep") == asleep) return lair;
  }
  throw std::logic_error("every head is alike");
}

TEST(DragonHead, BreathesAndBlinksAndSmokesExceptOverAPuzzle) {
  for (const std::string_view kind : {"runner", "puzzle"}) {
    SCOPED_TRACE(kind);
    const auto game = findHead("head_left", false, kind);
    std::set<float> heights;
    std::set<std::string> lids;
    std::size_t mostSmoke = 0;
    float loudest = 0;
    for (int tick = 0; tick < 600; ++tick) {
      game->hand.step();
      heights.insert(game->dragon->y() - game->dragon->positionAtStart.y);
      // Lids are noted while both eyes show the same one. The set is sorted and compared as a
      // whole, so a fourth state would fail the test too.
      if (game->lid() == game->lid(DragonEye::Type::back)) lids.insert(game->lid());
      mostSmoke = std::max(mostSmoke, allBelow<Emitter>(*game->dragon).size());
      loudest = std::max(loudest, game->runtime.mixer().volume(channelOf(game->runtime, "dragon_breathing")));
    }
    // Heights are offsets from the start and y grows downwards: the smallest is the top of a
    // breath, 10 to 50 above, and the largest the bottom, 20 below.
    EXPECT_THAT(*heights.begin(), testing::AllOf(testing::Ge(-50), testing::Le(-10)));
    EXPECT_NEAR(*heights.rbegin(), 20, 1);
    EXPECT_THAT(lids, ElementsAre("blink", "normal1", "normal2"));
    EXPECT_EQ(mostSmoke, kind == "runner" ? 4u : 0u);
    EXPECT_NEAR(loudest, kind == "runner" ? 1 : 0.5f, 0.05f);
  }
}

TEST(DragonHead, WatchesWhatIsHeldWhicheverWayItFaces) {
  for (const std::string_view look : {"head_left", "head_right"}) {
    SCOPED_TRACE(look);
    const auto game = findHead(look, false);
    const Vec2 from = game->character().localToContent();
    game->hand.press(from);
    game->hand.wait(300ms);
    // Taken once the gaze has had time to settle on the finger, so the change measured comes from
    // the slide. It is measured on the screen, so rightward is positive for a head facing either
    // way.
    const float before = game->gaze();
    game->hand.slide(from, from + Vec2{5 * kCellSize, 0}, 600ms);
    EXPECT_GT(game->gaze(), before + 15);
  }
}

TEST(DragonHead, ASecondTouchHoldsItsGazeForAWholeSecondMore) {
  const auto game = findHead("head_left", false);
  game->tap(game->character());
  game->hand.wait(60ms);
  const Vec2 finger = game->character().localToContent();
  // Held until just before the first glance away, and taken up again.
  game->hand.hold(finger, 700ms);
  game->hand.press(finger);
  game->hand.step(4);
  const float watching = game->gaze();
  // The glance away was due just after the 700 ms, so it would fall within these ticks if the
  // second press did not put it off.
  for (int tick = 0; tick < 24; ++tick) {
    game->hand.step();
    ASSERT_NEAR(game->gaze(), watching, 2) << "tick " << tick;
  }
  // The gaze does wander in the end, so it was not simply stuck.
  EXPECT_TRUE(game->hand.waitUntil([&] { return std::abs(game->gaze() - watching) > 10; }, 20'000ms));
}

TEST(DragonHead, ASleeperPeeksWithOneEyeAtAFastCharacter) {
  const auto game = findHead("head_left", true);
  // A second for each cell is too slow to wake it. The slide below covers six cells in 800 ms,
  // about 133 ms a cell.
  game->dragToColumn(game->character(), 2, 1000ms);
  EXPECT_EQ(game->lid(), "sleep");

  const Vec2 from = game->character().localToContent();
  const Vec2 to = from + Vec2{6 * kCellSize, 0};
  game->hand.press(from);
  game->hand.slide(from, to, 800ms);
  EXPECT_THAT(game->lid(), testing::StartsWith("sleep_look"));
  EXPECT_EQ(game->lid(DragonEye::Type::back), "sleep");
  game->hand.lift(to);
  game->settle();
  game->hand.wait(500ms);
  EXPECT_EQ(game->lid(), "sleep");
}

TEST(Dragon, GoesWithItsLevelAndLeavesNoSound) {
  for (const std::string_view look : {"head_right", "tail_all_left"}) {
    SCOPED_TRACE(look);
    Lair game(look);
    // Four walks lead from level 1 to level 5, by which time the first level and its dragon are
    // gone.
    for (int level = 1; level < 5; ++level) game.walkOn();
    EXPECT_FALSE(game.dragon);
    // Expected to run out: a growl or breath still due from the removed dragon would be heard in
    // these ten seconds.
    EXPECT_FALSE(game.hand.waitUntil([&] { return channelOf(game.runtime, "dragon_") != 0; }, 10'000ms));
  }
}

TEST(DragonTail, HasThePiecesOfItsLookAndGrowlsSoftlyOverAPuzzle) {
  // Each row gives a look, the number of images it is made of, the wobble of the first one and the
  // loudness of the growl, which is 0.3 over a puzzle and 1 otherwise.
  const struct {
    std::string_view look, kind;
    std::size_t pieces;
    float amplitude, volume;
  } cases[] = {{"tail_top_left", "runner", 1, 50, 1},    {"tail_top_right", "puzzle", 1, 50, 0.3f},
               {"tail_onlyedge", "runner", 1, 10, 1},    {"tail_top_mid_left", "runner", 2, 80, 1},
               {"tail_all_left", "puzzle", 3, 10, 0.3f}, {"tail_all_right", "runner", 3, 10, 1}};
  for (const auto& [look, kind, numPieces, amplitude, volume] : cases) {
    SCOPED_TRACE(look);
    Lair game(look, kind);
    const std::vector<Image*> pieces = allBelow<Image>(*game.dragon);
    ASSERT_EQ(pieces.size(), numPieces);
    EXPECT_EQ(pieces.front()->wobble(), amplitude);
    // The growl comes in its own time, so up to a minute is allowed for the first.
    ASSERT_TRUE(game.hand.waitUntil([&] { return channelOf(game.runtime, "dragon_growl") != 0; }, 60'000ms));
    EXPECT_FLOAT_EQ(game.runtime.mixer().volume(channelOf(game.runtime, "dragon_growl")), volume);
  }
}

}  // namespace
}  // namespace wz
