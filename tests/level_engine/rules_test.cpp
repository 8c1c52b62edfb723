/*
 * Plays small puzzles to check when the character counts as trapped and when the special rules of
 * single levels take effect. A rule is bound to a chapter, a level number and a difficulty, so
 * asLevel puts the puzzle at the right place of a chain. The tests then move blocks by hand, let
 * time pass and read the state of the active level.
 */
#include "level_engine/activeLevel.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/rules/chapterRule.h"
#include "support/level_engine/puzzles.h"

namespace wz {
namespace {

using enum BlockName;

// The puzzle as level `levelNum` of a chain, with the game starting `early` levels before it.
TestGameDef asLevel(int chapter, int levelNum, Difficulty difficulty, std::initializer_list<std::string_view> rows,
                    int early = 0) {
  // The fillers are plain runners that only take up numbers: level 39 gets 38 of them before it.
  std::string chain;
  for (int filler = 1; filler < levelNum; ++filler) chain += "runner right\n@...\n####\n";
  return {.chain = chain + puzzle(rows, "right -5"),
          .chapter = chapter,
          .startLevel = levelNum - early,
          .difficulty = difficulty};
}

TEST(TrappedTest, FindsOnlyPitsThatCanNeverBeLeft) {
  struct Case {
    const char* top;
    const char* pit;
    const char* floor;
    bool trapped;
  };
  // The rows come to lie in rows 4 to 7, so the character at 5,2 stands in the pit. A way out can
  // be a gate in the pit, a gap in its floor or a crate that is part of the floor, whereas a crate
  // standing inside the pit does not help.
  for (const Case& c :
       {Case{"@.......G", "#...#####", "#########", true}, Case{"@.......G", "#..C#####", "#########", true},
        Case{"@.......G", "#........", "#########", true}, Case{"@......PG", "#...#####", "#########", false},
        Case{"@........", "#...G####", "#########", false}, Case{"@.......G", "#..[#####", "#########", false},
        Case{"@.......G", "#...#####", "###.#####", false}, Case{"@.......G", "#..B..###", "#####.###", false},
        Case{"@.......G", "#...#####", "###C#####", false}}) {
    SCOPED_TRACE(testing::Message() << c.top << " " << c.pit << " " << c.floor);
    TestGame game({.chain = puzzle({c.top, c.pit, c.floor, "#########"})});
    putAt(game, game.character(), {5, 2, 1});
    game.hand.step();
    EXPECT_EQ(game.level().getTrapped(), c.trapped);
  }
}

TEST(TrappedTest, UpsetsTheCharacterOnceUntilAReset) {
  TestGame game({.chain = puzzle({"@.......G", "#...#####", "#########"})});
  // The counts add up over both rounds. Within a round the second drag and the repeated
  // setTrapped(true) add nothing, so they read 1 before the first reset and 2 after the character
  // is trapped again.
  for (const int times : {1, 2}) {
    game.dragToColumn(game.character(), 3);
    game.dragToColumn(game.character(), 4);
    game.level().setTrapped(true);
    EXPECT_EQ(std::ranges::count(game.standIn().feelings, Feeling::trapped), times);
    EXPECT_EQ(game.timesNoted("scene: animateResetBut"), times);
    game.reset();
    game.settle();
    EXPECT_FALSE(game.level().getTrapped());
  }
}

TEST(ChapterRules, ApplyOnlyToTheirOwnChapterLevelAndDifficulty) {
  using enum Difficulty;
  // The two rows end up at the bottom of the puzzle, which puts the character in row 6. Only the
  // first call below meets all the conditions; each of the others changes a single one: the key,
  // the difficulty, the level or the chapter.
  const auto isTrappedInRowSix = [](int chapter, int levelNum, Difficulty difficulty, bool hasKey = false) {
    TestGame game(asLevel(chapter, levelNum, difficulty, {"@.......G", "#########"}));
    game.character().hasKey = hasKey;
    game.hand.wait(1000ms);
    return game.level().getTrapped();
  };
  EXPECT_TRUE(isTrappedInRowSix(3, 39, easy));
  EXPECT_FALSE(isTrappedInRowSix(3, 39, easy, true));
  EXPECT_FALSE(isTrappedInRowSix(3, 39, hard));
  EXPECT_FALSE(isTrappedInRowSix(3, 40, easy));
  EXPECT_FALSE(isTrappedInRowSix(4, 39, easy));
}

TEST(ChapterRules, TrapWhenAPieceLiesBesideTheCharacterAndTheAxleIsStillFree) {
  for (const char* top : {".@.C.....", ".@.O....."}) {
    for (const bool gearIsOn : {false, true}) {
      SCOPED_TRACE(testing::Message() << top << (gearIsOn ? ", the axle taken" : ""));
      TestGame game(
          asLevel(2, 43, Difficulty::hard, {top, "########.", "+........", ".........", "+.......G", "#########"}));
      game.block(nail, 1).isTaken = gearIsOn;
      // The piece lies in column 4, so column 3 brings the character right beside it.
      game.dragToColumn(game.character(), 3, 1000ms);
      EXPECT_EQ(game.level().getTrapped(), !gearIsOn);
    }
  }
}

TEST(ChapterRules, SteerAFallingCrateDownItsShaft) {
  TestGame game(asLevel(2, 32, Difficulty::hard, {"@.C.....G", "#########"}));
  Block& crate = game.block(chest);
  // Puts the crate back with the same velocity before each of up to six steps, so that a rule need
  // not act on the very first one. Both 0 and -50 are below 1 and end the loop at once, which
  // keeps the second rule's count at exactly 1 further down. In row 5 no rule acts, and all six
  // steps run.
  const auto speedAfterRule = [&](int row, Vec2 velocity) {
    for (int tick = 0; tick < 6; ++tick) {
      putAt(game, crate, {row, 8, 32});
      crate.body()->setLinearVelocity(velocity);
      game.hand.step();
      if (crate.velocity().x < 1) break;
    }
    return crate.velocity().x;
  };
  EXPECT_FLOAT_EQ(speedAfterRule(2, {100, 900}), 0);
  EXPECT_FLOAT_EQ(speedAfterRule(3, {100, 300}), 0);
  EXPECT_FLOAT_EQ(speedAfterRule(3, {100, 900}), -50);
  EXPECT_GT(speedAfterRule(5, {100, 900}), 50);

  // The fast fall through row 3 was the only one that met the case of the second rule.
  const auto rules = rule::rulesOfLevel(2, 32, Difficulty::hard);
  ASSERT_EQ(rules.size(), 2u);
  const LevelRules& levelRules = game.context().activeLevel().rules();
  EXPECT_GT(levelRules.timesMet(*rules[0]), 0);
  EXPECT_EQ(levelRules.timesMet(*rules[1]), 1);
}

TEST(ChapterRules, WeakenBridgesForAPlayerWhoWalksIn) {
  // Starting one level early, on level 18, lets the character enter level 19 on foot, so the
  // bridge can be seen both before and after the rule has acted.
  TestGame game(asLevel(4, 19, Difficulty::hard, {"@.......G", "####=####"}, 1));
  auto& plank = static_cast<BridgeBlock&>(*game.level().findBlock(bridge, {.levelNum = 19}));
  EXPECT_FALSE(plank.veryFragile);
  game.dragToColumn(game.character(), 6);
  ASSERT_EQ(game.level().activeLevelNum, 19);
  EXPECT_TRUE(plank.veryFragile);
}

}  // namespace
}  // namespace wz
