/*
 * Rolls and drops pieces on bridges and drawbridges and checks where they come to rest. A bridge
 * bears what rolls over it and breaks under a crate dropped in a puzzle, until a reset makes it
 * whole; a drawbridge holds the character back until it is down and the entrance open.
 */
#include <cmath>

#include "elements/bridges/b_bridge.h"
#include "elements/gates/b_gate.h"
#include "runtime/physics/physics.h"
#include "support/elements/machinesFixture.h"

namespace wz {
namespace {

// One crate can be dropped on the bridge from the ledge, and the other dragged across it.
constexpr const char* kRows = R"(
  ........G
  .C.......
  ###......
  @......C.
  ##====###
  ##....###
  #########)";

// Lists the planks that the level still counts as its blocks. Broken ones drop out of it, though
// pointers taken earlier can still be read.
std::vector<Bridge*> planksOf(TestGame& game) { return game.level().getAll<Bridge>(BlockName::bridge); }

TEST(Bridge, BearsWhatRollsAcross) {
  // The rows begin with a line break, so the kind of level can be put straight in front of them.
  MachinesGame game(std::string("puzzle") + kRows);
  Block& crate = game.block(BlockName::chest, 2);
  game.dragToColumn(crate, 2);
  EXPECT_THAT(crate, isInCell(4, 2));
  game.dragToColumn(crate, 9, 100ms);
  game.dragToColumn(game.character(), 7);
  EXPECT_THAT(game.character(), isInCell(4, 7));
  EXPECT_EQ(planksOf(game).size(), 4u);
}

TEST(Bridge, BreaksUnderADroppedCrateAndIsWholeAgainAfterEachReset) {
  MachinesGame game(std::string("puzzle") + kRows);
  // Kept from before the break, to look at the fallen planks and to check that the reset brings
  // back the same objects in the same order.
  const std::vector<Bridge*> planks = planksOf(game);
  Block& crate = game.block(BlockName::chest);
  for (int round = 0; round < 3; ++round) {
    // The ledge ends at column 3, so in column 4 the crate falls onto the bridge and through it to
    // row 6.
    game.dragToColumn(crate, 4);
    game.hand.wait(1500ms);
    EXPECT_EQ(crate.cell.row, 6);
    EXPECT_THAT(planksOf(game), testing::IsEmpty());
    // The two end planks stay visible, hanging down from either side, while an inner one fades
    // out.
    EXPECT_NEAR(planks[0]->rotation(), 88, 5);
    EXPECT_NEAR(planks[3]->rotation(), -88, 5);
    EXPECT_EQ(planks[0]->alpha(), 1);
    EXPECT_EQ(planks[1]->alpha(), 0);

    game.reset();
    game.hand.wait(500ms);
    EXPECT_EQ(planksOf(game), planks);
    EXPECT_EQ(planks[1]->alpha(), 1);
    game.dragToColumn(game.character(), 7);
    EXPECT_THAT(game.character(), isInCell(4, 7));
  }
}

TEST(Bridge, NeverBreaksOnARunnerLevel) {
  MachinesGame game(std::string("runner") + kRows);
  Block& crate = game.block(BlockName::chest);
  game.dragToColumn(crate, 4);
  // The same drop as in the puzzle, but here the crate stops on the planks in row 5.
  EXPECT_EQ(crate.cell.row, 4);
  EXPECT_EQ(planksOf(game).size(), 4u);
}

constexpr const char* kCastleFront = R"(runner
  ......###
  ......###
  ......###
  @.....E..
  ###__D###
  ###...###)";

TEST(Drawbridge, HoldsTheCharacterBackThenLowersAndOpensTheEntrance) {
  MachinesGame game(kCastleFront, 500ms);
  auto& entrance = game.block<Gate>(BlockName::entrance);
  // The gap starts at column 4, so column 3 is as far as the character gets.
  game.dragToColumn(game.character(), 6, 100ms);
  EXPECT_THAT(game.character(), isInCell(4, 3));

  game.hand.waitUntil([&] { return entrance.isOpen(); }, 10'000ms);
  // The result of the wait is not checked itself: running into the limit would put the clock far
  // past this time.
  EXPECT_THAT(game.runtime.now(), isAbout(5900ms));
  EXPECT_EQ(game.standIn().feelings.size(), 3u);
  game.hand.wait(800ms);
  game.dragToColumn(game.character(), 8);
  EXPECT_THAT(game.character(), isInCell(4, 8));
}

TEST(Drawbridge, LeavesNothingBehindWhenTheGameEndsInMidMotion) {
  for (const Ms time : {500ms, 3000ms, 5200ms, 6300ms}) {
    MachinesGame game(kCastleFront, time);
    game.endGame();
    expectNothingLeft(game);
  }
}

}  // namespace
}  // namespace wz
