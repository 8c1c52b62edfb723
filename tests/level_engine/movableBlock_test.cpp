#include "foundation/common/transitionSlots.h"
#include "level_engine/blockRoles.h"
#include "support/level_engine/puzzles.h"

namespace wz {
namespace {

using enum BlockName;

TEST(MovableBlock, IsFollowedFromCellToCellAsItIsDragged) {
  TestGame game({.chain = puzzle({"@.C.....G", "#########"})});
  auto& crate = game.block<MovableBlock>(chest);
  EXPECT_FALSE(crate.isMoving);

  game.dragToColumn(crate, 6);

  EXPECT_EQ(crate.cell, (Cell{6, 6, 1}));
  // The drag from column 3 leaves the last two cells it passed here, 5 and then 4.
  EXPECT_EQ(crate.prevCell, (Cell{6, 5, 1}));
  EXPECT_EQ(crate.prev2Cell, (Cell{6, 4, 1}));
  EXPECT_TRUE(game.level().getBlockTypeAt({6, 3, 1}).isAir());
  EXPECT_EQ(game.level().getBlockTypeAt({6, 6, 1}).first(), &crate);
  EXPECT_FALSE(crate.isMoving);
  EXPECT_EQ(game.character().objToFollow.get(), &crate);
  EXPECT_THAT(game.standIn().moods, ElementsAre(Mood::randomTouch));
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(MovableBlock, IsNeverCarriedAcrossAGapAndMakesAFloorThere) {
  for (const bool fromTheLeft : {true, false}) {
    for (const Ms pace : {40ms, 150ms, 400ms, 1200ms}) {
      SCOPED_TRACE(testing::Message() << fromTheLeft << " at " << pace.count());
      TestGame game({.chain = puzzle({fromTheLeft ? "@.C.....G" : "@.....C.G", "####.####", "#########"})});
      Block& crate = game.block(chest);

      game.dragToColumn(crate, fromTheLeft ? 7 : 3, pace);
      // The first drag may end with the crate still in row 5; a second must get it into the gap at
      // column 5.
      if (crate.cell.row == 5) game.dragToColumn(crate, fromTheLeft ? 7 : 3, pace);
      ASSERT_EQ(crate.cell, (Cell{6, 5, 1}));

      // Rolling on past column 5 in row 5 works because the crate now fills the gap below.
      game.dragToColumn(game.character(), 8);
      EXPECT_EQ(game.character().cell, (Cell{5, 8, 1}));
    }
  }
}

TEST(MovableBlock, CannotBeGrabbedInMidFall) {
  // The crate has four rows to fall, from row 2 to row 6, and is still on its way at 300 ms.
  TestGame game({.chain = puzzle({"..C......", ".........", ".........", ".........", "@.......G", "#########"})},
                300ms);
  Block& crate = game.block(chest);
  game.hand.press(crate.localToContent());
  EXPECT_FALSE(crate.isFocus());
  game.hand.lift({});

  game.settle();
  game.hand.press(crate.localToContent());
  EXPECT_TRUE(crate.isFocus());
}

TEST(MovableBlock, WedgedOverAHoleIsStraightenedAndFallsIn) {
  TestGame game({.chain = puzzle({"@.C.....G", "####.####", "#########"})});
  Block& crate = game.block(chest);
  crate.setPosition(game.level().cellToXY({5, 5, 1}) + Vec2{0, 30});
  // On its corner a square is about 1.4 times as wide as when it lies flat, which wedges it in the
  // gap.
  crate.setRotation(45);

  game.hand.wait(4000ms);
  EXPECT_EQ(crate.cell, (Cell{6, 5, 1}));
}

TEST(MovableBlock, TheCharacterStuckOverAHoleShakesSidewaysAndUprightByTurns) {
  TestGame game({.chain = puzzle({"@.......G", "####.####", "#########"})});
  LevelCharacter& character = game.character();
  putAt(game, character, {5, 5, 1});
  character.stopBody();
  // Weak gravity and huge damping hold the character above the gap, so that it counts as stuck.
  character.body()->setGravityScale(0.6f);
  character.body()->setLinearDamping(1e6f);

  ASSERT_TRUE(game.hand.waitUntil([&] { return transActive(character, moveXTransIndex); }, 2000ms));
  EXPECT_FALSE(transActive(character, moveYTransIndex));
  ASSERT_TRUE(game.hand.waitUntil([&] { return transActive(character, moveYTransIndex); }, 2000ms));
  // Once for each of the two shakes.
  EXPECT_EQ(game.timesNoted("character: switchToRound"), 2);
}

TEST(HitRules, JudgeALandingByItsSpeedAndByWhatIsHit) {
  struct Case {
    const char* below;
    float height;
    const char* expected;
  };
  for (const auto& [below, height, expected] :
       {Case{"C.......G", 80, "chest: hit medium"}, Case{"C.......G", 600, "chest: hit high"},
        Case{"C...P...G", 400, "chest: hit onGlass"}, Case{"C...@...G", 400, "chest: hit fallOnCharacter"}}) {
    // A crate that is to hit the character needs it in row 6; in the other cases it waits on a
    // ledge at column 2, out of the way.
    const bool onCharacter = below[4] == '@';
    TestGame game(
        {.chain = puzzle({onCharacter ? "........." : ".@.......", ".#.......", ".........", below, "#########"})});
    Block& crate = game.block(chest);
    game.notes().clear();
    // Heights are in content units, 220 to a cell. From 80 the hit is medium and from 600 high; at
    // the same 400 it is what lies below that decides.
    crate.setPosition(game.level().cellToXY({6, 5, 1}) - Vec2{0, height});
    game.settle();

    EXPECT_EQ(game.timesNoted(expected), 1) << expected << testing::PrintToString(game.notes());
    EXPECT_EQ(game.timesNoted("character: hit from above by chest"), onCharacter ? 1 : 0);
  }
}

TEST(HitRules, HearASidewaysKnockButNotASlowPushNorAnythingJustAfterAReset) {
  TestGame game({.chain = puzzle({"@.C..#..G", "#########"})});
  Block& crate = game.block(chest);
  // Spread over three seconds, the push meets the wall in column 6 too slowly for a hit to be
  // noted.
  game.dragToColumn(crate, 6, 3000ms);
  EXPECT_EQ(game.timesNoted("chest: hit low"), 0);

  game.dragToColumn(crate, 1, 150ms);
  EXPECT_GE(game.timesNoted("chest: hit low"), 1);
  EXPECT_THAT(game.notes(), Contains("character: pushed by chest"));

  game.reset();
  game.notes().clear();
  crate.body()->setLinearVelocity({-2500, 0});
  game.hand.wait(250ms);
  // Shows that the crate did move, without which the silence would prove nothing.
  EXPECT_LT(crate.cell.column, 3);
  EXPECT_THAT(game.notes(), IsEmpty());
}

TEST(HitRules, APotionBreaksOnlyByFallingAndItsFumeThenTakesWhatEntersItsCell) {
  TestGame game({.chain = puzzle({"@P......G", "####.....", "#########"})});
  auto& bottle = game.block<PotionBlock>(potion);
  game.dragToColumn(bottle, 3, 100ms);
  EXPECT_FALSE(bottle.broken);

  // Column 5 is the first beyond the ledge, so the bottle drops from row 4 to row 6 and breaks.
  putAt(game, bottle, {4, 5, 1});
  game.settle();
  ASSERT_TRUE(bottle.broken);

  game.dragToColumn(game.character(), 5);
  game.dragToColumn(game.character(), 5);
  EXPECT_EQ(bottle.flyObj.get(), &game.character());
}

TEST(AnimalNotices, FollowABlockAsItComesAndGoes) {
  // The crocodile watches the row above it, the ghost its own.
  for (const std::string animal : {"ghost", "croc"}) {
    const bool isGhost = animal == "ghost";
    TestGame game({.chain = puzzle({isGhost ? "@C....B.G" : "@C......G", isGhost ? "#########" : "######Z##"})});
    game.notes().clear();
    game.dragToColumn(game.block(chest), 6);
    game.dragToColumn(game.block(chest), 3);

    std::erase_if(game.notes(), [&](const std::string& line) { return !line.starts_with(animal + ":"); });
    // The animal is in column 7, so its notices come as the crate gets to 5 and 6. On the way
    // back, columns 4 and 3 together bring a single veryFar.
    EXPECT_THAT(game.notes(), ElementsAre(animal + ": anObjWasTouched chest", animal + ": twoColumnsAway chest",
                                          animal + ": objOneColumnClose chest", animal + ": anObjWasTouched chest",
                                          animal + ": twoColumnsAway chest", animal + ": veryFar chest"));
  }
}

TEST(AnimalNotices, ARestingAnimalHearsOnlyOfAReset) {
  TestGame game({.chain = puzzle({"@C....B.G", "#########"})});
  // An inactive body is what makes the animal a resting one.
  game.block(ghost).body()->setActive(false);
  game.notes().clear();
  game.dragToColumn(game.block(chest), 6);
  EXPECT_THAT(game.notes(), Not(Contains(HasSubstr("ghost"))));

  game.reset();
  EXPECT_EQ(game.timesNoted("ghost: checkInitState"), 1);
}

}  // namespace
}  // namespace wz
