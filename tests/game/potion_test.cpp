/*
 * Drops a potion off a shelf so that it breaks, and checks what its fume lifts, for how long, and
 * in what state it leaves the piece. Brewery supplies the potion and dropPotion(), which returns
 * at the moment of breaking with the finger still down, so timings start there. The fume holds
 * what it carries in flyObj. It waits while its cell is empty, takes one piece, and is then spent.
 */
#include "creaturesFixture.h"
#include "level_engine/blockRoles.h"

namespace wz {
namespace {

struct Brewery : CreaturesGame {
  using CreaturesGame::CreaturesGame;

  // Pulls it off its shelf, and returns as it breaks.
  void dropPotion(PotionBlock& bottle, int column) {
    // The finger stays down afterwards, so a test that wants it lifted calls letGo() itself.
    pull(bottle, column);
    EXPECT_LT(timeUntil([&] { return bottle.broken; }), 3000ms);
  }

  PotionBlock& potion = block<PotionBlock>(BlockName::potion);
};

struct Cargo {
  const char* floor;
  BlockName name;
};

TEST(Potion, BreaksOnAPieceAndLiftsItToBeDraggedAlongTheCeiling) {
  using enum BlockName;
  // Each floor has its cargo in column 4, under the hole in the shelf, so the falling bottle lands
  // on it. In the last one the character is the cargo.
  for (const Cargo& cargo : {Cargo{"#@#C#####", chest}, Cargo{"#@#O#####", gear}, Cargo{"#@#U#####", harp},
                             Cargo{"#@#M#####", mirror}, Cargo{"###@#####", character}}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(cargo.floor) + std::to_string(seed));
      Brewery game(puzzle({"#########", "#.P.....#", "###.#####", cargo.floor, "#########"}), seed);
      Block& piece = game.block(cargo.name);
      game.dropPotion(game.potion, 4);
      const Ms brokeAt = game.runtime.now();
      EXPECT_EQ(game.levelGr().mediumEffects->numChildren(), 6) << "shards";
      ASSERT_EQ(game.potion.flyObj.get(), &piece);

      game.letGo();
      game.hand.wait(5000ms);
      EXPECT_EQ(game.levelGr().mediumEffects->numChildren(), 0);
      // The piece has risen from row 6 through the hole to row 4, under the ceiling, and can be
      // dragged sideways from there.
      EXPECT_THAT(piece, isInCell(4, 4));
      game.dragToColumn(piece, 6);
      game.timeUntil([&] { return game.potion.inactive; });
      // The whole flight is timed from the breaking, so the 5000 ms wait and the drag fall within
      // the 6980 ms.
      EXPECT_THAT(game.runtime.now() - brokeAt, isAbout(6980ms, 70ms));
      game.hand.wait(1100ms);
      EXPECT_THAT(piece, isInCell(4, 6));
      EXPECT_EQ(piece.gravityScale(), 1);
    }
  }
}

TEST(Potion, SurvivesAWallAndInAnEmptyCellItsFumeWaits) {
  Brewery game(puzzle({"#########", "#.P.....#", "###.#####", "#@......#", "#########"}));
  game.dragToColumn(game.potion, 1, 50ms);
  EXPECT_FALSE(game.potion.broken);
  game.dropPotion(game.potion, 4);
  game.hand.wait(20'000ms);
  EXPECT_TRUE(game.potion.isLooseAndFree());
  EXPECT_THAT(game.potion, isInCell(6, 4));

  // The way to column 6 leads through the fume in column 4, which must catch the character in
  // spite of the pulling finger.
  game.pull(game.character(), 6);
  game.hand.wait(4000ms);
  EXPECT_THAT(game.character(), isInCell(4, 4));
  game.hand.wait(6000ms);
  EXPECT_THAT(game.character(), isInCell(6, 4)) << "a potion works once";
}

TEST(Potion, AWholeBottleInAnothersFumeIsNoFumeItself) {
  Brewery game(puzzle({"#########", "#.P.....#", "###.#####", "#@...P..#", "#########"}));
  auto& second = game.block<PotionBlock>(BlockName::potion, 2);
  game.dropPotion(game.potion, 4);
  game.pull(second, 4);
  game.timeUntil([&] { return !second.body()->isActive(); });
  EXPECT_EQ(game.potion.flyObj.get(), &second);
  // The broken bottle reported true while it waited for a piece. A whole one must report false
  // even while it is carried.
  EXPECT_FALSE(second.isLooseAndFree());
}

// The exit gate ends a flight like this.
TEST(Potion, AFlightEndedAtOnceGivesTheCharacterItsBodyAndTouchesBack) {
  // The flight is cut off at eleven moments, from the very tick of breaking to 30 ticks later.
  for (int ticks = 0; ticks <= 30; ticks += 3) {
    SCOPED_TRACE(ticks);
    Brewery game(puzzle({"#.P.....#", "###.#####", "#..@....#", "#########"}));
    game.dropPotion(game.potion, 4);
    game.letGo();
    game.hand.step(ticks);
    game.potion.endFly();
    game.hand.wait(3000ms);
    // Dragging right and then left shows that the character answers to touches and moves freely
    // again.
    game.dragToColumn(game.character(), 7);
    game.dragToColumn(game.character(), 2);
    EXPECT_THAT(game.character(), isInCell(6, 2));
  }
}

}  // namespace
}  // namespace wz
