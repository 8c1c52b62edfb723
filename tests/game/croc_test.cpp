/*
 * Sets a croc in a moat between two banks and checks when it bars the character, when the harp
 * puts it to sleep and what wakes it. Moat builds the level from the bank row alone, and the tests
 * differ in where the pieces stand on it. Music takes the croc through sleeping to sleep; if the
 * harp leaves before that, the croc goes down and the tune must start afresh. Most waits are for a
 * state, with a time limit, as the moment itself is part of what is checked.
 */
#include "creaturesFixture.h"
#include "elements/croc/b_croc.h"
#include "elements/croc/crocHead.h"
#include "elements/harp/b_harp.h"

namespace wz {
namespace {

using enum Croc::State;

struct Moat : CreaturesGame {
  // The bank becomes row 5, with the croc in column 5 of the row below, so columns 4 and 6 are the
  // cells beside it.
  explicit Moat(std::string_view bank, std::uint64_t seed = 1)
      : CreaturesGame(puzzle({bank, "####Z####", "#########"}), seed) {}

  // The references are bound after the base has built the level, so the blocks already exist.
  Croc& croc = block<Croc>(BlockName::croc);
  Harp& harp = block<Harp>(BlockName::harp);
};

// The drag aims at column 7 but must end in column 4, on the near side of the croc. Up is negative
// y, so the head is raised below -75 and lowered above -50.
TEST(Croc, RisesAndBarsTheWayAndSinksWhenLeftAlone) {
  Moat game("#@.....U#");
  EXPECT_EQ(game.croc.state(), down);
  game.dragToColumn(game.character(), 7, 100ms);
  EXPECT_THAT(game.character(), isInCell(5, 4));
  EXPECT_EQ(game.croc.state(), up);
  EXPECT_LT(game.croc.head().y(), -75);

  game.dragToColumn(game.character(), 2);
  EXPECT_EQ(game.croc.state(), down);
  EXPECT_GT(game.croc.head().y(), -50);
  EXPECT_FALSE(game.harp.musicOn());
}

TEST(Croc, IsPlayedToSleepFromEitherSideAndThenCrossed) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    // Odd seeds bring the harp from column 8 to 6, even ones from column 3 to 4, so both sides are
    // covered.
    const bool fromLeft = seed % 2 == 0;
    Moat game(fromLeft ? "#@U.....#" : "#@.....U#", seed);
    game.pull(game.harp, fromLeft ? 4 : 6);
    ASSERT_TRUE(game.hand.waitUntil([&] { return game.harp.musicOn(); }, 2000ms));
    const Ms tuneBegan = game.runtime.now();
    game.hand.wait(500ms);
    // Letting go in the middle of the tune must not stop it: the croc still falls asleep about
    // 2250 ms after the music began.
    game.letGo();
    EXPECT_NE(channelOf(game.runtime, "harp_play"), 0);
    game.timeUntil([&] { return game.croc.state() == Croc::State::sleep; });
    EXPECT_THAT(game.runtime.now() - tuneBegan, isAbout(2250ms, 150ms));
    EXPECT_FALSE(game.harp.musicOn());

    // The wait grows from 700 to 5600 ms, so the crossing is tried at different depths into the
    // sleep, and with the harp taken away.
    game.hand.wait(seed * 700ms);
    game.dragToColumn(game.harp, 8);
    game.dragToColumn(game.character(), 7);
    EXPECT_THAT(game.character(), isInCell(5, 7));
    EXPECT_EQ(game.croc.state(), Croc::State::sleep);
  }
}

// The harp starts in column 6, right beside the croc, yet does not lull it. Only leaving for
// column 8 and coming back starts a tune, and 2500 ms is just enough for it.
TEST(Croc, AHarpThatStandsThereFromTheStartHasToBeBroughtAgain) {
  Moat game("#@...U..#");
  game.hand.wait(4000ms);
  EXPECT_EQ(game.croc.state(), up);
  game.dragToColumn(game.harp, 8);
  game.dragToColumn(game.harp, 6);
  game.hand.wait(2500ms);
  EXPECT_EQ(game.croc.state(), Croc::State::sleep);
}

TEST(Croc, WakesWhenTheHarpLeavesAndCanAlwaysBeLulledAgain) {
  // Among these, the harp is back just as the drowsy eyes have had their second.
  for (int ticksAway = 10; ticksAway <= 34; ticksAway += 2) {
    SCOPED_TRACE(ticksAway);
    Moat game("#@....U.#");
    game.pull(game.harp, 6);
    game.timeUntil([&] { return game.croc.state() == sleeping; });
    game.hand.wait(500ms);
    game.pull(game.harp, 7);
    EXPECT_LT(game.timeUntil([&] { return game.croc.state() == down; }), 1000ms);
    EXPECT_FALSE(game.harp.musicOn());
    game.hand.step(ticksAway);
    game.pull(game.harp, 6);
    EXPECT_LT(game.timeUntil([&] { return game.croc.state() == Croc::State::sleep; }), 3000ms);
  }
}

// The character in column 4 brings the croc up, and the crate pulled left from column 7 runs into
// its head. The head must therefore move toward smaller x.
TEST(Croc, ABlowOnItsHeadIsHeardAndPushesItBack) {
  Moat game("#@....CU#");
  game.dragToColumn(game.character(), 4);
  game.pull(game.block(BlockName::chest), 3);
  ASSERT_TRUE(game.hand.waitUntil([&] { return channelOf(game.runtime, "object_hit") != 0; }, 1000ms));
  const float before = game.croc.head().x();
  game.hand.wait(200ms);
  EXPECT_LT(game.croc.head().x(), before - 5);
}

TEST(Croc, ItsEffectsDoNotPileUp) {
  Moat game("#@.....U#");
  game.dragToColumn(game.character(), 4);
  game.hand.wait(60'000ms);
  const std::vector<Emitter*> fountains = allBelow<Emitter>(*game.levelGr().frontEffects);
  EXPECT_EQ(fountains.size(), 4u);
  EXPECT_LT(allBelow<LevelObject>(*game.levelGr().mediumEffects).size(), 50u) << "bubbles";

  game.dragToColumn(game.harp, 6);
  // Emitters may still be in the group while the croc sleeps, so what counts is that none of them
  // emits.
  game.hand.wait(20'000ms);
  for (Emitter* fountain : allBelow<Emitter>(*game.levelGr().frontEffects)) EXPECT_FALSE(fountain->isEmitting());
  EXPECT_THAT(allBelow<Image>(*game.levelGr().frontEffects).size(), testing::AllOf(testing::Ge(2u), testing::Le(11u)))
      << "snores, and no notes";
}

}  // namespace
}  // namespace wz
