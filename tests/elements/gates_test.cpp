/*
 * Plays a small puzzle with a simulated finger and checks the gate from start to reset. Drags move
 * the character and the crate, and the gate's own state, its sounds and the profile's count show
 * the result. The tests expect a gate that locks some seconds after the start, opens to the key,
 * and counts a puzzle as solved when another one follows it.
 */
#include "elements/gates/b_gate.h"
#include "support/elements/machinesFixture.h"

namespace wz {
namespace {

// Its gate stands inside the level, so that both the crate and the character can be tried on it.
constexpr const char* kPuzzle = R"(puzzle
  .........
  .........
  .........
  .........
  .........
  @.K.G.C..
  #########
)";
// Skipping seven characters drops "puzzle" and its line break, so that the second copy takes its
// rows under its own header.
const std::string kTwoPuzzles = std::string(kPuzzle) + "puzzle bottom\n" + (kPuzzle + 7);

TEST(Gate, ShowsItsNumberThenLocks) {
  MachinesGame game(kPuzzle, 0ms);
  auto& gate = game.block<Gate>(BlockName::gate);
  EXPECT_TRUE(gate.isGlowing());
  EXPECT_THAT(game.timeUntil([&] { return isSoundPlaying(gate, "gate_close"); }), isAbout(1800ms));
  EXPECT_THAT(game.timeUntil([&] { return isSoundPlaying(gate, "gate_lock"); }), isAbout(3480ms, 70ms));
  // Each wait counts from the end of the one before, so the lock shows about 1800 + 3480 + 120 =
  // 5400 ms after the start.
  EXPECT_THAT(game.timeUntil([&] { return gate.isLockShown(); }), isAbout(120ms));
}

TEST(Gate, OpensToTheKeyAndPassesOnlyTheCharacter) {
  MachinesGame game(kTwoPuzzles);
  auto& gate = game.block<Gate>(BlockName::gate);
  Block& crate = game.block(BlockName::chest);
  game.dragToColumn(game.character(), 3);
  EXPECT_TRUE(game.character().hasKey);
  game.hand.wait(1500ms);
  EXPECT_TRUE(gate.isOpen());

  // The crate comes from column 7 and stops in 6, beside the open gate in 5.
  game.dragToColumn(crate, 4);
  EXPECT_THAT(crate, isInCell(6, 6));
  EXPECT_EQ(game.profile().puzzlesSolvedInChapter(1), 0);
  game.dragToColumn(game.character(), 5);
  EXPECT_TRUE(gate.charHasEntered);
  EXPECT_FALSE(gate.isGlowing());
  EXPECT_EQ(game.profile().puzzlesSolvedInChapter(1), 1);
  // Longer than the 5400 ms or so of the whole locking, so a lock still to come would show by now.
  game.hand.wait(6000ms);
  EXPECT_FALSE(gate.isLockShown()) << "the key came before the gate had locked";
}

TEST(Gate, StopsTheCharacterWithoutTheKey) {
  MachinesGame game("puzzle\n.........\n.........\n.........\n.........\n.........\n@...G.K..\n#########");
  game.dragToColumn(game.character(), 7);
  EXPECT_THAT(game.character(), isInCell(6, 4));
}

TEST(Gate, LeavesTheLastPuzzleToTheChamberAndGlowsOnAfterAReset) {
  MachinesGame game(kPuzzle);
  auto& gate = game.block<Gate>(BlockName::gate);
  game.dragToColumn(game.character(), 3);
  game.hand.wait(1500ms);
  game.hand.drag(game.character().localToContent(), game.pointAt(6, 6), 600ms);
  ASSERT_TRUE(game.hand.waitUntil([&] { return gate.charHasEntered; }, 1000ms));
  // No puzzle follows here, so entering the gate leaves the count at 0.
  EXPECT_EQ(game.profile().puzzlesSolvedInChapter(1), 0);
  game.reset();
  game.hand.wait(3000ms);
  EXPECT_TRUE(gate.isGlowing());
  EXPECT_FALSE(gate.charHasEntered);
}

TEST(Gate, InATestBuildATouchEntersIt) {
  TestGame game({.chain = kPuzzle, .elements = elementTable(), .build = Build::test});
  ASSERT_TRUE(game.common.settings.cheatGate);
  auto& gate = game.block<Gate>(BlockName::gate);
  // No key has been fetched: the touch alone takes the character from column 1 into the gate's
  // cell.
  game.tap(gate);
  EXPECT_TRUE(gate.charHasEntered);
  EXPECT_THAT(game.character(), isInCell(6, 5));
}

}  // namespace
}  // namespace wz
