// The real character with the real key, gate and lift.
#include "elements/elementTable.h"
#include "level_engine/blockRoles.h"
#include "support/characters/characterGame.h"
#include "support/level_engine/puzzles.h"

namespace wz {
namespace {

TEST(CharacterAmongElements, TheGateOpensToTheKeyAndRecordsThePuzzleOnce) {
  const std::string level = "\n" + puzzle({"K..@....G", "#########"}, "right -5");
  CharacterGame game({.chain = puzzle({"K..@....G", "#########"}) + "runner right 5\n@...\n####" + level +
                               "runner right 5\n@...\n####" + level,
                      .elements = elementTable()});
  game.dragToColumn(game.hero, 9);
  EXPECT_EQ(game.hero.cell.column, 8);
  EXPECT_EQ(game.profile().puzzlesSolvedInChapter(1), 0);

  game.dragToColumn(game.hero, 1);
  EXPECT_TRUE(game.hero.hasKey);
  for (const int column : {7, 9, 7, 9}) game.dragToColumn(game.hero, column);
  EXPECT_EQ(game.profile().puzzlesSolvedInChapter(1), 1);
  EXPECT_THAT(game.errors(), testing::IsEmpty());
}

TEST(CharacterAmongElements, TheLiftTakesItUpAndLetsItGo) {
  CharacterGame game({.chain = "legend ^ lift:2\nrunner\n....\n##.#\n@..#\n##^#\n", .elements = elementTable()});
  const auto& lift = game.block<LiftBlock>(BlockName::lift);
  game.dragToColumn(game.hero, 3);
  ASSERT_TRUE(game.hand.waitUntil([&] { return lift.used && !game.hero.onLift; }, 10'000ms));
  game.settle();
  game.dragToColumn(game.hero, 1);
  EXPECT_EQ(game.hero.cell, (Cell{1, 1, 1}));
}

}  // namespace
}  // namespace wz
