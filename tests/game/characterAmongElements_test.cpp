// The real character with the real key, gate and lift.
#include "elements/elementTable.h"
#include "elements/gears/b_rack.h"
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

TEST(CharacterAmongElements, AKeyOverAGapIsTakenOnTheWayDownNotFromTheRim) {
  // The character brushes the key from the ledge before it is under it, and takes it only as it drops past it.
  for (const bool leftward : {true, false}) {
    for (const Ms timePerCell : {150ms, 170ms, 200ms, 250ms, 300ms, 400ms, 600ms}) {
      SCOPED_TRACE(testing::Message() << timePerCell.count() << " ms a cell, "
                                      << (leftward ? "leftward" : "rightward"));
      std::vector<std::string> rows{"...K..@..", "###.#####", "###.....G", "#########"};
      if (!leftward) {
        for (std::string& row : rows) std::ranges::reverse(row);
        std::ranges::swap(rows[2][0], rows[2][8]);
      }
      CharacterGame game({.chain = puzzle({rows[0], rows[1], rows[2], rows[3]}), .elements = elementTable()});
      game.hand.wait(300ms);
      game.dragToColumn(game.hero, 5, timePerCell);
      EXPECT_FALSE(game.hero.hasKey) << "taken from the rim";
      game.dragToColumn(game.hero, leftward ? 4 : 6, timePerCell);
      game.hand.wait(1000ms);
      EXPECT_GT(game.hero.cell.row, 4);
      EXPECT_TRUE(game.hero.hasKey);
    }
  }
}

TEST(CharacterAmongElements, DraggedOntoTheKeyOverItsGateItDropsIn) {
  // The gate opens under it. Until the bars are up the gate still bears it, so the finger keeps it; once they are, it
  // drops in, whether the finger is still down or let go at the rim as soon as the key was taken.
  for (const bool letGoAtOnce : {false, true}) {
    for (const Ms timePerCell : {200ms, 300ms, 450ms}) {
      SCOPED_TRACE(testing::Message() << timePerCell.count() << " ms a cell"
                                      << (letGoAtOnce ? ", let go as the key is taken" : ""));
      CharacterGame game(
          {.chain = puzzle({"K.....@..", "G########", "#########"}, "left"), .elements = elementTable()});
      game.hand.wait(300ms);
      const Vec2 from = game.hero.localToContent();
      const Vec2 to{game.pointAt(game.hero.cell.row, 1).x, from.y};
      const int ticks = static_cast<int>(6 * timePerCell.count() * kTicksPerSecond / 1000);
      game.hand.press(from);
      Vec2 at = from;
      for (int tick = 1; tick <= ticks && !(letGoAtOnce && game.hero.hasKey); ++tick) {
        at = from + (to - from) * (static_cast<float>(tick) / ticks);
        game.hand.moveTo(at);
      }
      ASSERT_TRUE(game.hand.waitUntil([&] { return game.hero.hasKey; }, 1000ms));
      if (!letGoAtOnce) {
        EXPECT_TRUE(game.hero.isFocus()) << "taken from the finger while the bars were still down";
        game.hand.wait(1000ms);
      }
      game.hand.lift(at);
      game.hand.wait(1500ms);
      EXPECT_EQ(game.hero.cell, (Cell{kMaxRows - 1, 1, 1}));
    }
  }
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

TEST(CharacterAmongElements, OneDragTakesItOffTheEndOfARackIntoTheHole) {
  // A rack that its last gear has let go of gives a little either way, and the character walking along it pushes it
  // to the end of that play. The drag ends as soon as the character is over the hole, and it must then hang past the
  // rim. (At about 320 to 400 ms a cell the drag may leave it on the rim of a ledge of earth too, and of a rack.)
  for (const Ms timePerCell : {600ms, 780ms, 960ms}) {
    for (const float grabY : {-30.f, 0.f, 30.f}) {
      SCOPED_TRACE(testing::Message() << timePerCell.count() << " ms a cell, grabbed " << grabY << " below its centre");
      CharacterGame game(
          {.chain = puzzle({"#....@K..", "#.Hh#####", "#.#######", "#.#######", "#.#######", "G.#######", "#########"}),
           .elements = elementTable()});
      game.block<Rack>(BlockName::rack).settle();
      game.hand.wait(200ms);

      const Vec2 from = game.hero.localToContent() + Vec2{0, grabY};
      const Vec2 to{game.pointAt(1, 1).x, from.y};
      game.hand.press(from);
      game.hand.slide(from, to, timePerCell * 5);
      game.hand.lift(to);
      game.hand.wait(1500ms);
      EXPECT_EQ(game.hero.cell.column, 2);
      EXPECT_GT(game.hero.cell.row, 1);
    }
  }
}

}  // namespace
}  // namespace wz
