/*
 * Pulls levers and checks what they do to hatches, to controlled axles and to the pieces nearby. A
 * pull is a tap on the lever followed by a wait, since hatches and gears need time to reach their
 * new state. Closed hatches are expected near 0 degrees and open ones near 90 or -90. The
 * remaining tests let crates, gears, the character and sunlight meet a hatch in either state.
 */
#include <cmath>

#include "elements/gears/b_nail.h"
#include "elements/hatches/b_lever.h"
#include "support/elements/machinesFixture.h"

namespace wz {
namespace {

// Hatches work in puzzles only. These rows go under empty ones.
std::string puzzleEndingIn(const std::string& rows) {
  // The count starts one higher for the gate's row. Two rows given make it start at 3, which adds
  // kMaxRows - 3 empty ones and fills the level exactly. Each line break counts as a row, so
  // callers append their "at" lines afterwards.
  std::string chain = "puzzle\n........G\n";
  for (auto row = std::ranges::count(rows, '\n') + 1; row < kMaxRows; ++row) chain += ".........\n";
  return chain + rows;
}

void pullLever(MachinesGame& game, Ms thenWait = 1500ms) {
  game.tap(game.block(BlockName::lever));
  game.hand.wait(thenWait);
}

TEST(Lever, ReversesOnlyControlledAxlesAndTogglesEveryHatch) {
  MachinesGame game(R"(puzzle
    .........
    .r.R.l...
    .........
    #[#]#{#}#
    .........
    @...!...G
    #########
    at 2,2 O
    at 2,4 O)");
  // The sense is 1 before the first pull and changes sign with each one that counts. Gear 2 sits
  // on an axle that no lever controls and has to keep its 70 throughout. The angles follow the
  // order of the hatches in the map.
  const auto expectState = [&](float sense, std::vector<float> hatchAngles) {
    EXPECT_NEAR(game.block(BlockName::gear, 1).body()->angularVelocity(), 70 * sense, 1);
    EXPECT_NEAR(game.block(BlockName::gear, 2).body()->angularVelocity(), 70, 1);
    EXPECT_EQ(game.block<Nail>(BlockName::nail, 3).motorSpeed(), -70 * sense);
    EXPECT_EQ(game.block<Lever>(BlockName::lever).targetRot(), 35 * sense);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(game.block(BlockName::hatch, i + 1).rotation(), hatchAngles[i], 5) << i;
  };
  expectState(1, {0, 0, 90, -90});
  pullLever(game, 600ms);
  // This tap comes 600 ms after the last. Had it counted, the sense would be back at 1.
  pullLever(game);  // too soon
  expectState(-1, {90, -90, 0, 0});
  pullLever(game);
  expectState(1, {0, 0, 90, -90});
  // Leaves the machines reversed, so that the reset has something to undo.
  pullLever(game);
  game.reset();
  game.hand.wait(1000ms);
  expectState(1, {0, 0, 90, -90});
}

// A lever works the machines of its own puzzle, and only while that puzzle is being played.
TEST(Lever, AnswersOnlyInTheActiveLevel) {
  MachinesGame game(R"(puzzle
    .........
    .........
    .........
    ####[####
    .........
    @.......G
    #########
    puzzle bottom
    .........
    .........
    .........
    ####[####
    .........
    @...!...G
    #########)");
  auto& lever = dynamic_cast<Lever&>(*game.level().getAllBlocksWithTargetName(BlockName::lever, {.levelNum = 2}).at(0));
  game.tap(lever);
  game.hand.wait(1500ms);
  // 35 is the angle of a lever that has not been pulled.
  EXPECT_EQ(lever.targetRot(), 35);
  EXPECT_TRUE(game.block(BlockName::hatch).isClosedHatch());
  EXPECT_NEAR(game.block(BlockName::hatch).rotation(), 0, 3);
}

TEST(Hatch, IsAFloorUntilItOpens) {
  for (const char* hatch : {"[", "]"}) {
    MachinesGame game(puzzleEndingIn(std::string("!@.C.....\n####") + hatch + "####\n####.####\n#########\n"));
    Block& crate = game.block(BlockName::chest);
    // Crate and character both cross the closed hatch in column 5 before the crate is parked on
    // it. Then the pull drops the crate from row 4 to 6.
    game.dragToColumn(crate, 8);
    game.dragToColumn(game.character(), 6);
    game.dragToColumn(game.character(), 3);
    EXPECT_THAT(game.character(), isInCell(4, 3));
    game.dragToColumn(crate, 5);
    EXPECT_THAT(crate, isInCell(4, 5));
    pullLever(game, 3000ms);
    EXPECT_THAT(crate, isInCell(6, 5));
  }
}

TEST(Hatch, ClosingPushesAPieceOutOnItsFreeSide) {
  for (const char* piece : {"C", "O"}) {
    // The hatch begins open with the piece in its cell. Closing, "{" pushes it to the right into
    // column 6 and "}" to the left into 4.
    for (const auto& [hatch, column] : {std::pair{"{", 6}, {"}", 4}}) {
      SCOPED_TRACE(std::string(piece) + hatch);
      MachinesGame game(puzzleEndingIn(std::string("@!..") + hatch + "....\n#########\n") + "at 6,5 " + piece);
      Block& block = *game.level().findMovableBlock({.region = {6, 5}});
      pullLever(game, 3000ms);
      EXPECT_THAT(block, isInCell(6, column));
      EXPECT_NEAR(game.block(BlockName::hatch).rotation(), 0, 3);
    }
  }
}

TEST(Hatch, HangsOnWhileAWallKeepsTheCrateInItsCell) {
  MachinesGame game(puzzleEndingIn("@!..{#...\n#########\n") + "at 6,5 C");
  Block& crate = game.block(BlockName::chest);
  Block& hatch = game.block(BlockName::hatch);
  pullLever(game);
  EXPECT_THAT(crate, isInCell(6, 5));
  EXPECT_GT(hatch.rotation(), 80);
  // No second pull is needed: the hatch closes by itself once the crate has left.
  game.dragToColumn(crate, 3);
  EXPECT_NEAR(hatch.rotation(), 0, 3);
}

TEST(Hatch, LetsTheSunThroughOnlyWhenOpenAndACrateCutsItAtOnce) {
  MachinesGame game(R"(puzzle
    .........
    .........
    ####[####
    .........
    .........
    @!C.....G
    #########
    sun 5 180)");
  const auto beamEnd = [&] { return game.context().levelGr(1).beamsGr->localBounds().yMax; };
  game.context().levelGr(1).beamsGr->setAlpha(1);
  game.hand.step();
  // The beam ends at the top of whatever stops it: the closed hatch in row 3 after two cells, the
  // floor in row 7 after six, and the crate in row 6 after five.
  EXPECT_NEAR(beamEnd(), 2 * kCellSize, 40);
  pullLever(game);
  EXPECT_NEAR(beamEnd(), 6 * kCellSize, 40);
  game.dragToColumn(game.block(BlockName::chest), 5);
  EXPECT_NEAR(beamEnd(), 5 * kCellSize, 40);
}

}  // namespace
}  // namespace wz
