/*
 * Leads a character through small levels drawn as text, with a finger that presses, moves, waits
 * and lifts, and checks its body, picture, feelings and level number along the way. A test builds
 * its own CharacterGame, sets something going by hand, then waits for a condition with a time
 * limit or for a fixed time before it looks. Where later steps depend on such a condition, the
 * wait is asserted so that the test stops there. The picture (game.bp) turns separately from the
 * hero that carries it, so the helpers below judge the two together.
 */
#include <cmath>

#include "characters/level/charGlow.h"
#include "foundation/common/numbers.h"
#include "level_engine/blockRoles.h"
#include "runtime/physics/body.h"
#include "support/characters/characterGame.h"
#include "support/level_engine/puzzles.h"

namespace wz {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::IsEmpty;

// Nine open columns with the character in the first, so a long drag to the right meets no
// obstacle.
constexpr const char* kCorridor = "runner\n@........\n#########\n";

// The turn seen on the screen is the sum of both rotations. On release bp goes back to 0, and the
// hero has to take over its share for this sum to stay the same.
float pictureTurn(const CharacterGame& game) { return game.hero.rotation() + game.bp.rotation(); }

// The tilt is compared as it is, without taking off whole turns: a picture at 360 degrees looks
// upright but does not count as standing.
bool stands(const CharacterGame& game) {
  return game.hero.bodyState() == BodyState::oval && std::abs(pictureTurn(game)) < 2 && game.bp.legL.isVisible();
}

TEST(LevelCharacter, RollsUpSpinsAndStandsAgain) {
  CharacterGame game({.chain = kCorridor});
  EXPECT_TRUE(stands(game));
  const Vec2 from = game.hero.localToContent();
  const Vec2 to = from + Vec2{900, 0};
  game.hand.press(from);
  EXPECT_EQ(game.hero.bodyState(), BodyState::round);

  // The finger covers 900 units in 30 moves, 30 at a time.
  for (int tick = 1; tick <= 30; ++tick) {
    const float before = game.bp.rotation();
    game.hand.moveTo(lerp(from, to, tick / 30.f));
    // The extra 0.01 leaves room for float rounding. This bounds the turn from above alone, so a
    // picture that did not roll would pass; the check for 200 after the loop rules that out. At 11
    // degrees a move, 30 moves could give at most 330.
    EXPECT_LE(game.bp.rotation() - before, 11.01f);
  }
  EXPECT_GT(game.bp.rotation(), 200);
  game.hand.wait(700ms);

  const float held = pictureTurn(game);
  game.hand.lift(to);
  EXPECT_EQ(game.bp.rotation(), 0);
  // The two sums may differ by whole turns and still show the same picture. If 370 was held and 10
  // is left after the lift, the difference of -360 has to count as 0.
  EXPECT_NEAR(neutralizeRotation(pictureTurn(game) - held), 0, 3) << "the picture must not jump";

  EXPECT_TRUE(game.hand.waitUntil([&] { return stands(game); }, 6000ms));
  EXPECT_EQ(game.hero.cell.column, 5);
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(LevelCharacter, ThePictureStaysPutHoweverFarItHadRolled) {
  // Different distances make the release come at different angles of the roll.
  for (const float distance : {110.f, 230.f, 340.f}) {
    CharacterGame game({.chain = kCorridor});
    const Vec2 to = game.hero.localToContent() + Vec2{distance, 0};
    game.hand.press(game.hero.localToContent());
    game.hand.slide(game.hero.localToContent(), to, 1000ms);
    game.hand.wait(700ms);
    // Taken in content coordinates, so that a jump of the hero carrying the picture shows up as
    // well as one of the picture itself.
    const Vec2 held = game.bp.localToContent();
    game.hand.lift(to);
    EXPECT_LT((game.bp.localToContent() - held).length(), 5) << distance;  // a tick of falling is 4
  }
}

TEST(LevelCharacter, TakesTheKeyAndPassesTheGateOnceWithAGlow) {
  CharacterGame game({.chain = puzzle({"@..K....G", "#########"}) + "runner right 5\n@...\n####\n"});
  const auto& gate = game.block<GateBlock>(BlockName::gate);
  // The key is in column 4, so the way to column 6 leads over it.
  game.dragToColumn(game.hero, 6);
  EXPECT_TRUE(game.hero.hasKey);

  game.hand.press(game.hero.localToContent());
  game.hand.moveTo(game.pointAt(6, 9));
  ASSERT_TRUE(game.hand.waitUntil([&] { return gate.charHasEntered; }, 3000ms));
  // The finger is still down here: it is the gate that takes the focus away, not the lift below.
  EXPECT_FALSE(game.hero.isFocus());
  EXPECT_THAT(*game.hero.feeling(), AnyOf(Feeling::happy, Feeling::superHappy));
  // The damping is raised just for the passage. It has to be back at its default 700 ms after the
  // lift, while the glow is still showing.
  EXPECT_GT(game.hero.body()->linearDamping(), Character::kDefLinDamp);
  game.hand.lift(game.pointAt(6, 9));
  game.hand.wait(700ms);
  EXPECT_TRUE(game.hero.glow().isShowing());
  EXPECT_EQ(game.hero.body()->linearDamping(), Character::kDefLinDamp);

  // Backing off to column 7 and returning to column 9 touches the gate a second time. A glow found
  // now would be either a new one or the first that had not ended.
  game.dragToColumn(game.hero, 7);
  game.dragToColumn(game.hero, 9);
  EXPECT_FALSE(game.hero.glow().isShowing()) << "the second time nothing happens";
  // The puzzle has nine columns, so column 11 lies in the level after it. The key is not carried
  // over there.
  game.dragToColumn(game.hero, 11);
  EXPECT_EQ(game.hero.levelNum(), 2);
  EXPECT_FALSE(game.hero.hasKey);
}

TEST(LevelCharacter, DoesNotTakeAKeyOverAGapFromTheRim) {
  CharacterGame game({.chain = puzzle({"@.K.....G", "##.######", "#########"})});
  Block& key = game.block(BlockName::key);
  // The collision is reported by hand while the character is still in column 1 and the key hangs
  // over the gap in column 3. The contact alone must not win the key; being dragged to column 3
  // does.
  game.hero.collision({game.hero, key});
  EXPECT_FALSE(game.hero.hasKey);
  game.dragToColumn(game.hero, 3);
  EXPECT_TRUE(game.hero.hasKey);
}

TEST(LevelCharacter, IsPushedIntoAPuzzleFromEitherSide) {
  for (const int direction : {1, -1}) {
    const bool rightward = direction > 0;
    CharacterGame game({.chain = "runner\n....@....\n#########\n" +
                                 puzzle({"....G....", "....@....", "#########"}, rightward ? "right -5" : "left -5")});
    const Vec2 from = game.hero.localToContent();
    game.hand.press(from);
    // The limit of 200 moves ends the loop if the level never changes, and the assertion after it
    // then fails instead of the test hanging.
    for (int tick = 1; tick < 200 && game.hero.levelNum() == 1; ++tick) {
      game.hand.moveTo(from + Vec2{10.f * direction * tick, 0});
    }
    ASSERT_EQ(game.hero.levelNum(), 2);
    // Having lost the focus, the character no longer follows the finger, which is never lifted.
    // What it travels from here on is the push into the puzzle.
    EXPECT_FALSE(game.hero.isFocus());
    const float entry = game.hero.x();
    game.settle();
    // Multiplying by the direction makes inward positive on both sides: going left, a change in x
    // of -120 counts as 120.
    EXPECT_GT((game.hero.x() - entry) * direction, 100) << direction;
  }
}

TEST(LevelCharacter, RidesALiftAndCanBeDraggedAtTheTop) {
  // The pace decides how the character arrives on the lift, from a quick roll to a slow one.
  for (const Ms timePerCell : {60ms, 300ms, 900ms}) {
    CharacterGame game({.chain = "legend ^ lift:3\nrunner\n@...\n##^#\nrunner top\n@...\n##.#\n....\n"});
    game.context().chapterGr().translate({0, 800});
    const auto& lift = game.block<LiftBlock>(BlockName::lift);
    const Vec2 from = game.hero.localToContent();
    // From column 1, 2.4 cells lead to 3.4, a little past the middle of the lift in column 3 but
    // still on its cell.
    game.hand.drag(from, from + Vec2{2.4f * kCellSize, 0}, 2 * timePerCell);
    ASSERT_TRUE(game.hand.waitUntil([&] { return lift.used; }, 8000ms));
    EXPECT_TRUE(game.hero.onLift && stands(game));

    // A touch while it is still on the lift must not take hold. Dragging has to wait until onLift
    // is cleared, as the next wait does.
    game.hand.press(game.hero.localToContent());
    EXPECT_FALSE(game.hero.isFocus());
    game.hand.lift(game.hero.localToContent());
    ASSERT_TRUE(game.hand.waitUntil([&] { return !game.hero.onLift; }, 3000ms));
    game.dragToColumn(game.hero, 1);
    EXPECT_EQ(game.hero.cell, (Cell{1, 1, 2}));
  }
}

TEST(LevelCharacter, DespairsInAPitUntilTheReset) {
  CharacterGame game({.chain = puzzle({"@K......G", "###.#####", "#########"})});
  const Vec2 from = game.hero.localToContent();
  game.hand.drag(from, game.pointAt(5, 4), 900ms);
  ASSERT_TRUE(game.hand.waitUntil([&] { return game.hero.feeling() == Feeling::trapped; }, 5000ms));

  const CharEye& eye = game.bp.eyeL;
  // These waits follow one another, so they check the order as well: the iris goes to one side, to
  // the other, then down, the body tilts, and the feeling ends before it comes back. The iris has
  // to reach its limits exactly.
  EXPECT_TRUE(game.hand.waitUntil([&] { return eye.iris.x() == eye.irisReach().xMin; }, 1000ms));
  EXPECT_TRUE(game.hand.waitUntil([&] { return eye.iris.x() == eye.irisReach().xMax; }, 500ms));
  EXPECT_TRUE(game.hand.waitUntil([&] { return eye.iris.y() == eye.irisReach().yMax; }, 500ms));
  EXPECT_TRUE(game.hand.waitUntil([&] { return game.bp.body.rotation() == -12; }, 700ms));
  EXPECT_TRUE(game.hand.waitUntil([&] { return game.hero.feeling() != Feeling::trapped; }, 700ms));
  EXPECT_TRUE(game.hand.waitUntil([&] { return game.hero.feeling() == Feeling::trapped; }, 120'000ms)) << "and again";

  const Group& tears = game.hero.effects();
  game.hero.be(Feeling::cry);
  EXPECT_TRUE(game.hand.waitUntil([&] { return tears.numChildren() > 0; }, 1000ms));
  // The reset has to remove tears that are already falling and take back the key, which lay in
  // column 2 on the way to the pit.
  game.reset();
  EXPECT_EQ(tears.numChildren(), 0);
  EXPECT_EQ(game.hero.feeling(), game.hero.anims().myNeutralFeel());
  EXPECT_TRUE(stands(game) && !game.hero.hasKey);
}

TEST(LevelCharacter, FeelsOnePushInAWhileButAlwaysTheFirstAfterAReset) {
  CharacterGame game({.chain = puzzle({".C.@....G", "#########"})});
  auto& crate = game.block<MovableBlock>(BlockName::chest);
  game.hand.press(crate.localToContent());
  game.hand.moveTo(game.pointAt(6, 4));
  ASSERT_TRUE(game.hand.waitUntil([&] { return game.hero.bodyState() == BodyState::round; }, 800ms));
  EXPECT_EQ(game.hero.objToFollow.get(), &crate);
  game.hand.lift(game.pointAt(6, 4));

  // Clearing the last move and the feeling first means that a feeling found afterwards comes from
  // this hit, and that neither of them is what holds the reaction back.
  const auto reactsToPush = [&] {
    game.hero.lastMove = {};
    game.hero.anims().feeling.reset();
    game.hero.hitByObject(crate, Axis::x);
    return game.hero.feeling().has_value();
  };
  // The crate has really pushed the character a moment ago, so this hit comes too soon. After the
  // reset the same hit counts at once, with no wait in between.
  EXPECT_FALSE(reactsToPush());
  game.reset();
  EXPECT_TRUE(reactsToPush());
}

TEST(LevelCharacter, IsUpsetByACrateFallingOnIt) {
  CharacterGame game({.chain = "runner\n.C...\n##.##\n##.##\n##@##\n#####\n"});
  game.hand.press(game.block(BlockName::chest).localToContent());
  // Column 3 is the shaft with the character at its bottom, so the crate drops as soon as it is
  // over it.
  game.hand.moveTo(game.pointAt(1, 3));
  using enum Feeling;
  EXPECT_TRUE(game.hand.waitUntil(
      [&] {
        return existsInTable(std::array{cry, angry, scared, surprised, afraid}, game.hero.feeling());
      },
      4000ms));
}

TEST(LevelCharacter, ALongFallIsCappedAndMakesItDizzy) {
  int dizzyFalls = 0;
  // Whether a fall ends in dizziness varies with the seed, so six falls are counted and half of
  // them are enough.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    CharacterGame game({.chain = "runner\n@...\n#.##\n#.##\n#.##\n#.##\n#.##\n####\n", .seed = seed});
    game.hand.drag(game.hero.localToContent(), game.pointAt(1, 2), 300ms);
    float fastest = 0;
    ASSERT_TRUE(game.hand.waitUntil(
        [&] {
          // The greatest speed is gathered during the fall, because on landing it would be lost.
          // Row 6 is the lowest open cell of the shaft.
          fastest = std::max(fastest, game.hero.velocity().y);
          return game.hero.cell.row == 6;
        },
        6000ms));
    EXPECT_NEAR(fastest, 1000, 0.1);
    dizzyFalls += game.hero.feeling() == Feeling::dizzy;
  }
  EXPECT_GE(dizzyFalls, 3);
}

// Its dragon has neither sweets nor gifts to be watched.
TEST(LevelCharacter, LeadsTheChamberFromItsRoofToAnExit) {
  CharacterGame game({.chain =
                          "runner\n..@......\n####.####\nrunner bottom\n....@....\n.........\n.........\n.........\n"
                          ".........\n.........\n#########\ndragon 2,8 head_left back\n",
                      .addChamber = false});
  // Column 5 is the hole in the roof, through which the character drops into the level below.
  game.dragToColumn(game.hero, 5);
  game.hand.wait(2000ms);
  EXPECT_GE(game.timesNoted("chamber: onEnter"), 1);
  EXPECT_EQ(game.timesNoted("chamber: charTouchedGround"), 1);

  ASSERT_TRUE(game.context().levelGr(game.level().activeLevelNum).dragon);
  for (const GameStatus status : {GameStatus::throwSweets, GameStatus::throwGifts, GameStatus::gates}) {
    game.level().gameStatus = status;
    // Nothing is expected inside the loop: the wait gives the animation forced for each status
    // time to play, with the dragon present.
    game.hero.randomAnim(true);
    game.hand.wait(3000ms);
  }
  game.hero.startThrowGlow();
  game.hand.wait(5000ms);
  EXPECT_TRUE(game.hero.glow().isShowing());
  // Unlike the glow at the gate, this one lasts until it is ended by a call.
  game.hero.endThrowGlow();
  game.hand.wait(700ms);
  EXPECT_FALSE(game.hero.glow().isShowing());

  game.dragToColumn(game.hero, 1);
  EXPECT_THAT(game.notes(), Contains("chamber: charEnteredExit left"));
  // Still one: walking along the floor to the exit is not another landing.
  EXPECT_EQ(game.timesNoted("chamber: charTouchedGround"), 1);
}

}  // namespace
}  // namespace wz
