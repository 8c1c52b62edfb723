/*
 * Plays one level with a croc, a ghost, a potion, a mirror, a harp and the character for a growing
 * number of ticks, then interrupts it, so each tick up to kTicksOfPlay gets its turn as the moment
 * of interruption. Both tests move the pieces through play(). The first resets one and the same
 * game over and over, so anything a reset leaves behind is carried into the next round. The second
 * builds a new game each time, because it ends it.
 */
#include "creaturesFixture.h"
#include "elements/croc/b_croc.h"
#include "elements/ghost/b_ghost.h"
#include "elements/harp/b_harp.h"

namespace wz {
namespace {

constexpr const char* kMenagerie = R"(puzzle
  #.......#
  #M..B...#
  #########
  #P.#U...#
  ##.###Z##
  #.@.....#
  #########
  sun 3 180)";

constexpr int kTicksOfPlay = 290;  // until the fume is spent and the character has come down

// Sets all of it in motion, as far as it gets in that many ticks.
void play(CreaturesGame& game, int ticks) {
  // The deadline is fixed before the first pull, so a short play cuts the sequence off: with 20
  // ticks the potion gets 15, the mirror 5, and the harp is not touched.
  const std::int64_t end = game.runtime.tickCount() + ticks;
  const auto pull = [&](BlockName name, int column) {
    if (game.runtime.tickCount() < end) game.pull(game.block(name), column);
    for (int i = 0; i < 15 && game.runtime.tickCount() < end; ++i) game.hand.step();
  };
  pull(BlockName::potion, 3);
  pull(BlockName::mirror, 3);
  pull(BlockName::harp, 6);
  while (game.runtime.tickCount() < end) game.hand.step();
}

TEST(Creatures, AResetAtAnyTickRestoresThemAll) {
  CreaturesGame game(kMenagerie);
  auto& croc = game.block<Croc>(BlockName::croc);
  auto& ghost = game.block<Ghost>(BlockName::ghost);
  auto& potion = game.block<PotionBlock>(BlockName::potion);
  Block& barrier = game.block(BlockName::crocTop);
  const std::vector<Block*> pieces = game.level().getMovableBlocks();
  // Level objects among the medium effects are subtracted, since bubbles come and go and would
  // upset an exact comparison.
  const auto numBodies = [&] {
    return game.runtime.physics().numBodies() - std::ssize(allBelow<LevelObject>(*game.levelGr().mediumEffects));
  };
  const auto bodiesWithoutBubbles = numBodies();

  for (int ticks = 1; ticks <= kTicksOfPlay && !HasFailure(); ++ticks) {
    SCOPED_TRACE(ticks);
    play(game, ticks);
    // Only the longest round must get this far. It shows that the range of ticks covers the whole
    // course of events.
    if (ticks == kTicksOfPlay) {
      EXPECT_TRUE(barrier.inactive && ghost.inactive && potion.inactive);
    }
    game.reset();
    EXPECT_EQ(game.raysOnGhost(), 0);
    game.hand.wait(1500ms);

    EXPECT_EQ(croc.state(), Croc::State::down);
    EXPECT_FALSE(game.block<Harp>(BlockName::harp).musicOn());
    EXPECT_TRUE(game.level().getBlockTypeAt(barrier.cell).activeBodyExists(game.character()));
    EXPECT_TRUE(game.level().getBlockTypeAt(ghost.cell).activeBodyExists(game.character()));
    EXPECT_FALSE(ghost.isResting() || potion.broken);
    EXPECT_EQ(ghost.alpha(), 1);
    EXPECT_EQ(game.levelGr().frontEffects->numChildren(), 0);
    EXPECT_THAT(allBelow<Emitter>(game.context().chapterGr().frontGridObjects), IsEmpty());
    EXPECT_EQ(numBodies(), bodiesWithoutBubbles);
    for (const Block* piece : pieces) {
      SCOPED_TRACE(toString(piece->myName));
      // The piece settles under physics again, so x may be a little off, but the cell must match
      // exactly.
      EXPECT_NEAR(piece->x(), piece->positionAtStart.x, 6);
      EXPECT_EQ(piece->cell, piece->initCell);
      EXPECT_EQ(piece->gravityScale(), 1);
      EXPECT_TRUE(piece->hearsTouches() && piece->body()->isActive() && piece->alpha() == 1);
    }
  }
  EXPECT_EQ(game.automaticResets, 0);
}

TEST(Creatures, LeavingTheGameAtAnyTickFreesEverything) {
  for (int ticks = 1; ticks <= kTicksOfPlay && !HasFailure(); ++ticks) {
    SCOPED_TRACE(ticks);
    CreaturesGame game(kMenagerie);
    play(game, ticks);
    game.endGame();
    expectNothingLeft(game);
  }
}

}  // namespace
}  // namespace wz
