/*
 * Follows the ghost through its moods and its end: it bars the character, idles in direct
 * sunlight, grows dizzy in a beam turned by a mirror, and vanishes if that lasts. Haunt gives each
 * test the ghost of a freshly built level. Mirrors and crates are dragged to send the beam onto
 * the ghost or cut it off, and the state is then awaited with a time limit. The last test needs no
 * ghost: it drags the mirror cart over a gap and checks that its plate goes with it.
 */
#include <set>

#include "creaturesFixture.h"
#include "elements/ghost/b_ghost.h"
#include "elements/ghost/ghostFigure.h"

namespace wz {
namespace {

using enum Ghost::State;

struct Haunt : CreaturesGame {
  using CreaturesGame::CreaturesGame;

  Ghost& ghost = block<Ghost>(BlockName::ghost);
};

TEST(Ghost, BarsTheCharacterAndNothingElse) {
  Haunt game(puzzle({"#@.C.B..#", "#########"}));
  // Its body is measured from its picture, so redrawing that could change play.
  const Outline box = game.ghost.body()->outlines().at(0);
  const auto [left, right] = std::ranges::minmax(box, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(box, {}, &Vec2::y);
  EXPECT_NEAR(right.x - left.x, 133, 2);
  EXPECT_NEAR(top.y, -51, 2);
  EXPECT_NEAR(bottom.y, 105, 2);

  Block& crate = game.block(BlockName::chest);
  // The crate goes from column 4 to 8, straight through the ghost in column 6, while the character
  // is stopped in column 5 although the finger keeps pulling for 15 seconds.
  game.dragToColumn(crate, 8);
  EXPECT_THAT(crate, isInCell(6, 8));
  game.pull(game.character(), 7);
  EXPECT_LT(game.timeUntil([&] { return game.ghost.state() == scare; }), 2000ms);
  game.hand.wait(15'000ms);
  EXPECT_THAT(game.character(), isInCell(6, 5));
}

TEST(Ghost, InDirectSunlightItOnlyPassesTheTime) {
  Haunt game(puzzle({"#@...B.M#", "#########"}) + "sun 6 180\n");
  std::set<Ghost::State> states;
  for (int tick = 0; tick < 30 * 180; ++tick) {
    game.hand.step();
    states.insert(game.ghost.state());
    // The ghost may float about its place, but not drift away from it.
    ASSERT_LT((game.ghost.position() - game.ghost.positionAtStart).length(), 30);
  }
  // A std::set is sorted, so the states are listed in the order of their enum values, not in the
  // order they occurred.
  EXPECT_THAT(states, ElementsAre(normal, whistle, fart));
  EXPECT_LT(game.timeUntil([&] { return game.ghost.state() == normal; }), 6000ms);
}

TEST(Ghost, AFullBeamStartsItsVanishingOnTheTwentyFifthTickAndFreesItsCell) {
  // It floats where the beam and its reflection cross.
  Haunt game("legend m mirror:-18\n" + puzzle({"....B....", "....m....", "#@..#...#", "#########"}) + "sun 2 144\n");
  // This is the first tick in the beam. The loop checks the state after ticks 1 to 24 and steps
  // once more each time, so it leaves off right after the 25th.
  game.hand.step();
  for (int tick = 1; tick < 25; ++tick) {
    ASSERT_EQ(game.raysOnGhost(), 33);
    ASSERT_EQ(game.ghost.state(), dizzy);
    game.hand.step();
  }
  ASSERT_EQ(game.ghost.state(), vanished);
  // The state changes at once, but the cell goes on counting as occupied for about 800 ms.
  EXPECT_THAT(game.timeUntil([&] { return game.level().getBlockTypeAt(game.ghost.cell).isAir(); }), isAbout(800ms));
  game.hand.wait(2000ms);
  for (Emitter* emitter : allBelow<Emitter>(*game.levelGr().frontEffects)) EXPECT_FALSE(emitter->isEmitting());
}

// The standard of docs/levels.md, with the ghost caught in many moods.
TEST(Ghost, AMirrorUnderAnUprightBeamClearsItsRow) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    const bool rightward = seed % 2 == 0;
    Haunt game(rightward ? puzzle({"#M...B.@#", "#########"}) + "sun 3 180\n"
                         : puzzle({"#@.B...N#", "#########"}) + "sun 7 180\n",
               seed);
    // Waiting between 1100 and 13200 ms catches the ghost at different points of its idling.
    game.hand.wait(seed * 1100ms);
    game.dragToColumn(game.block(BlockName::mirror), rightward ? 3 : 7);
    EXPECT_LT(game.timeUntil([&] { return game.ghost.inactive; }), 3000ms);
    game.dragToColumn(game.character(), 5);
    EXPECT_THAT(game.character(), isInCell(6, 5));
  }
}

TEST(Ghost, ACrateInTheBeamSavesIt) {
  Haunt game(puzzle({"#M...BC@#", "#########"}) + "sun 3 180\n");
  game.pull(game.block(BlockName::mirror), 3);
  game.timeUntil([&] { return game.ghost.state() == dizzy; });
  game.hand.wait(300ms);
  Block& crate = game.block(BlockName::chest);
  // Column 5 lies between the mirror in column 3 and the ghost in column 6, so the crate cuts the
  // beam while the ghost is still only dizzy.
  game.pull(crate, 5);
  EXPECT_LT(game.timeUntil([&] { return game.ghost.state() == afterDizzy; }), 1500ms);
  game.hand.wait(10'000ms);
  EXPECT_FALSE(game.ghost.isResting());

  // Back in column 7 the crate is behind the ghost, and the same beam must now finish it.
  game.dragToColumn(crate, 7);
  EXPECT_LT(game.timeUntil([&] { return game.ghost.inactive; }), 3000ms);
}

TEST(MirrorCart, OverAGapItCentresItselfAndFallsThroughWithItsPlate) {
  for (const char* row : {"#@M.....#", "#@N.....#", "#@....M.#", "#@....N.#"}) {
    for (const Ms timePerCell : {60ms, 150ms, 300ms, 800ms}) {
      SCOPED_TRACE(std::string(row) + " " + std::to_string(timePerCell.count()));
      CreaturesGame game(puzzle({row, "####.####", "####.####", "#########"}));
      Block& cart = game.block(BlockName::mirror);
      // The target lies one column beyond the gap in column 5, from either side, so even a fast
      // cart must drop in rather than cross.
      game.dragToColumn(cart, cart.cell.column < 5 ? 6 : 4, timePerCell);
      game.hand.wait(1500ms);
      EXPECT_THAT(cart, isInCell(6, 5));
      EXPECT_NEAR(cart.x(), game.centreOf(6, 5).x, 15);
      // The plate is an object of its own among the front grid objects, so it has to be checked
      // separately that it kept its offset from the cart.
      const LevelObject& plate = *allBelow<LevelObject>(game.context().chapterGr().frontGridObjects).at(0);
      EXPECT_LT((plate.position() - cart.position() - Vec2{3, -5}).length(), 1);
    }
  }
}

}  // namespace
}  // namespace wz
