/*
 * Runs one crowded puzzle for a growing number of ticks, resets it each time and compares every
 * movable piece with its state at the start. The same scripted play is then run under two random
 * seeds to show that chance does not change the outcome. Both tests rest on play, which stops at
 * an exact tick, and on statesOf, which records the pieces.
 */
#include <cmath>

#include "elements/gates/b_gate.h"
#include "support/elements/machinesFixture.h"

namespace wz {
namespace {

// A little of everything.
constexpr const char* kWorkshop = R"(puzzle
  .C.......
  ##.....C.
  ....#..]#
  #===#....
  #...#O.lV
  !@.K.G##v
  #########
  legend g gear nail
  at 4,8 g)";

// Sets all of it in motion, as far as it gets in that many ticks. The finger is left where it is.
void play(MachinesGame& game, int ticks) {
  // Each pull gets up to 18 steps and is skipped once the ticks are used up. A short play
  // therefore stops in the middle of a drag, while a long one finishes all four and lets the
  // machines run on.
  const std::int64_t end = game.runtime.tickCount() + ticks;
  const auto pull = [&](Vec2 from, Vec2 to) {
    if (game.runtime.tickCount() >= end) return;
    // The pull before, or an earlier play, has left the finger down.
    game.hand.lift(from);
    game.hand.press(from);
    game.hand.moveTo(to);
    for (int i = 0; i < 18 && game.runtime.tickCount() < end; ++i) game.hand.step();
  };
  pull(game.pointAt(5, 6), game.pointAt(5, 8));
  pull(game.pointAt(1, 2), game.pointAt(1, 4));
  pull(game.pointAt(6, 2), game.pointAt(6, 4));
  // Start and end are the same, so this is a touch on the lever.
  pull(game.pointAt(6, 1), game.pointAt(6, 1));
  while (game.runtime.tickCount() < end) game.hand.step();
}

struct PieceState {
  // Taken at the start and read again after every reset, so a reset has to restore the same blocks
  // and not replace them.
  Block* block;
  Cell cell;
  Vec2 position;
  float rotation;
  bool isSensor;
  bool isTaken;
};

std::vector<PieceState> statesOf(MachinesGame& game) {
  std::vector<PieceState> states;
  for (Block* block : game.level().getAllDynamicBlocks()) {
    states.push_back(
        {block, block->cell, block->position(), block->rotation(), block->body()->isSensor(), block->isTaken});
  }
  return states;
}

void expectBackAt(const PieceState& start) {
  const Block& block = *start.block;
  SCOPED_TRACE(toString(block.myName));
  EXPECT_EQ(block.cell, start.cell);
  // The key is allowed more play than other pieces, and its rotation is not compared.
  EXPECT_LT((block.position() - start.position).length(), block.myName == BlockName::key ? 8 : 3);
  if (block.myName != BlockName::key) {
    EXPECT_NEAR(block.rotation(), start.rotation, 2);
  }
  EXPECT_EQ(block.body()->isSensor(), start.isSensor);
  EXPECT_EQ(block.isTaken, start.isTaken);
  EXPECT_EQ(block.alpha(), 1);
  EXPECT_FALSE(block.inactive);
}

TEST(PuzzleReset, AtAnyTickBringsEveryPieceBackAndLocksTheGate) {
  MachinesGame game(kWorkshop);
  const std::vector<PieceState> start = statesOf(game);
  auto& gate = game.block<Gate>(BlockName::gate);
  Block& rack = game.block(BlockName::rack);
  Block& hatch = game.block(BlockName::hatch);
  float rackTravel = 0;
  constexpr int kLastTick = 150;
  // Ends at the first tick that fails, as later rounds would start from a level already out of
  // order.
  for (int ticks = 1; ticks <= kLastTick && !HasFailure(); ++ticks) {
    SCOPED_TRACE(ticks);
    play(game, ticks);
    rackTravel = std::max(rackTravel, std::abs(rack.y() - rack.positionAtStart.y));
    // Proves that the longest play really opened the gate, turned the hatch, moved the rack and
    // broke the bridge. Otherwise the resets would have had little to undo.
    if (ticks == kLastTick) {
      EXPECT_TRUE(gate.isOpen());
      EXPECT_FALSE(hatch.isClosedHatch());
      EXPECT_GT(rackTravel, 100);
      EXPECT_EQ(game.level().findBlock(BlockName::bridge), nullptr);
    }
    game.reset();
    game.hand.wait(1000ms);
    // A piece lost or left over would escape the loop below, which goes through the pieces of the
    // start.
    ASSERT_EQ(statesOf(game).size(), start.size());
    for (const PieceState& state : start) expectBackAt(state);
    EXPECT_FALSE(gate.isOpen());
    EXPECT_TRUE(gate.isLockShown());
  }
  // The level must never have reset itself, or the test would not be checking its own resets.
  EXPECT_EQ(game.automaticResets, 0);
}

TEST(Machines, PlayTheSameWhateverTheSeed) {
  // Holds plain values, because the game and its blocks are gone when the lambda returns.
  struct Outcome {
    BlockName name;
    Cell cell;
    Vec2 position;
  };
  const auto outcome = [](std::uint64_t seed) {
    MachinesGame game(kWorkshop);
    // The seed is set after the level is built, so it governs the play and not the building.
    game.runtime.random() = Random(seed);
    play(game, 200);
    std::vector<Outcome> outcomes;
    for (const PieceState& state : statesOf(game))
      outcomes.push_back({state.block->myName, state.cell, state.position});
    return outcomes;
  };
  const std::vector<Outcome> first = outcome(1);
  const std::vector<Outcome> second = outcome(2);
  ASSERT_EQ(first.size(), second.size());
  // The planks of a broken bridge are damped by chance, which may nudge what falls through them a little.
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(toString(first[i].name));
    EXPECT_EQ(first[i].name, second[i].name);
    EXPECT_EQ(first[i].cell, second[i].cell);
    EXPECT_LT((first[i].position - second[i].position).length(), 1);
  }
}

}  // namespace
}  // namespace wz
