/*
 * Plays the game scene through a simulated hand and checks what the scene, the saved profile and
 * the runtime report afterwards. The reset button tests start at puzzle 2 and share one tapping
 * helper; the others cover resuming, leaving, arrow keys, songs and snow. The hand's waits move
 * the game along, so each one places the next check before or after some animation, and changing
 * one shifts the checks that follow. Tests that need two sessions to share a save give both the
 * same scratch folder.
 */
#include <gmock/gmock.h>

#include "foundation/common/snowEffect.h"
#include "foundation/sounds.h"
#include "game/resetButton.h"
#include "journeys/shortChapter.h"
#include "playtest/state.h"
#include "runtime/anim/timers.h"
#include "runtime/anim/tweens.h"
#include "runtime/audio/mixer.h"
#include "runtime/physics/physics.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Where the character stands when puzzle 2 begins; the tests recognise a reset by its return to
// this cell.
constexpr Cell kPitPuzzleStart{5, 3, kPitPuzzle};
const SessionDef kAtPitPuzzle{.game = GameStart{.puzzle = 2}};

// The button's place is looked up at each tap, and the 300 ms let the touch take effect before the
// caller checks the result.
void tapReset(ShortChapter& play) {
  play.hand().tap(play.game()->resetButton().localToContent());
  play.hand().wait(300ms);
}

TEST(ResetButton, ATapArmsItAndATouchDuringThePulseResets) {
  ShortChapter play(kAtPitPuzzle);
  const ResetButton& button = play.game()->resetButton();
  // Moves the character off its start, so that finding it there later can only mean a reset.
  play.dragBy(2);
  const Cell moved = play.character().cell;
  ASSERT_NE(moved, kPitPuzzleStart);

  tapReset(play);
  EXPECT_TRUE(button.inTimer());
  // 2900 ms after the tap the pulse has run out by itself, and the button rests at alpha 0.6.
  play.hand().wait(2600ms);
  EXPECT_FALSE(button.inTimer());
  EXPECT_FLOAT_EQ(button.alpha(), 0.6f);

  // The earlier pulse has lapsed, so this tap only arms the button again and the character stays;
  // the next one falls within the new pulse and resets.
  tapReset(play);
  EXPECT_EQ(play.character().cell, moved);
  tapReset(play);
  EXPECT_EQ(play.character().cell, kPitPuzzleStart);
  EXPECT_FALSE(button.inTimer()) << "the touch that reset has armed it again";
  EXPECT_THAT(play.errors(), IsEmpty());
}

TEST(ResetButton, PulsesForATrappedCharacterAndThenNeedsOnlyOneTouch) {
  ShortChapter play(kAtPitPuzzle);
  const ResetButton& button = play.game()->resetButton();
  ASSERT_TRUE(play.rollUntil([&] { return play.level().getTrapped(); }, -0.7f));
  EXPECT_THAT(describeState(play), HasSubstr(R"("level":6,"puzzle":2,"gameStatus":"play","trapped":true,"blocks":[)"
                                             R"({"name":"character","cell":{"row":6,"column":2,"levelNum":6}}])"));

  // True when the pulse reaches the wanted state within the limit. A false result is useful too:
  // it proves that the state did not change for that long.
  const auto waitFor = [&](bool pulsing, Ms limit) {
    return play.hand().waitUntil([&] { return button.inTimer() == pulsing; }, limit);
  };
  // Together these bounds describe the rhythm: a pulse starts within 1.6 s, lasts between 2 and 3
  // s, and is followed by a pause of between 5 and 9 s before the next.
  ASSERT_TRUE(waitFor(true, 1600ms));
  EXPECT_FALSE(waitFor(false, 2000ms));
  ASSERT_TRUE(waitFor(false, 1000ms));
  EXPECT_FALSE(waitFor(true, 5000ms));
  ASSERT_TRUE(waitFor(true, 4000ms));
  ASSERT_TRUE(waitFor(false, 3000ms));

  tapReset(play);
  EXPECT_EQ(play.character().cell, kPitPuzzleStart);
  // 12 s is longer than the longest pause allowed above, so a pulse that still repeated after the
  // reset would be caught.
  EXPECT_FALSE(waitFor(true, 12'000ms));
}

TEST(ResetButton, LeavingAPuzzleWhileItIsArmedDisarmsIt) {
  ShortChapter play(kAtPitPuzzle);
  const ResetButton& button = play.game()->resetButton();
  ASSERT_TRUE(play.rollUntil([&] { return play.character().cell.column >= 8; }));
  play.hand().wait(1500ms);
  tapReset(play);
  ASSERT_TRUE(button.inTimer());
  play.dragBy(2);
  play.dragBy(1.5f);
  ASSERT_EQ(play.level().activeLevelNum, kDrop);
  play.hand().wait(200ms);
  EXPECT_FALSE(button.inTimer());
  // Leaving puts the button fully back, with alpha 0, whereas a pulse that runs out leaves it at
  // 0.6.
  EXPECT_EQ(button.xScale(), 1);
  EXPECT_EQ(button.alpha(), 0);
}

TEST(GameScene, ResumesAtThePuzzleLastEntered) {
  // Declared outside the inner block so that the folder outlives the first session, which must end
  // before the second one opens the same save.
  const ScratchFolder documents;
  {
    ShortChapter play({.dataFolder = documents.path()});
    EXPECT_EQ(play.level().activeLevelNum, kEntrance);
    ASSERT_TRUE(play.rollToLevel(kDrop));
  }
  ShortChapter play({.dataFolder = documents.path()});
  EXPECT_EQ(play.character().cell, kPitPuzzleStart);
  EXPECT_TRUE(play.level().table(kGallery).isEmpty);
}

// The screens on the way out and in again are blank, so that whatever is left over is the game's.
TEST(GameScene, LeavingAtAnyMomentLeavesNothingBehind) {
  // A winter date brings the snow, so its effects are among the things that must be gone.
  ShortChapter play({.date = {2026, 12, 24}});
  Runtime& runtime = play.runtime();
  Navigation& navigation = play.app().navigation();
  navigation.addScene<NavScene>(SceneId::levels);

  // Each moment is looked for in a freshly loaded game; the first is true at once, so that game is
  // left as soon as it has started.
  const std::function<bool()> moments[] = {
      [&] { return true; },
      [&] { return play.character().hasKey; },
      [&] { return play.character().onLift; },
      [&] { return play.level().activeLevelNum == kDrop; },
      [&] { return play.level().activeLevelNum == kChamber; },
      [&] { return play.level().gameStatus >= GameStatus::cloths; },
  };
  for (const auto& moment : moments) {
    SCOPED_TRACE(&moment - moments);
    ASSERT_TRUE(play.rollUntil(moment));
    // The finger stays down while the back key closes the game and lifts only 1500 ms later, so an
    // unfinished touch has to be cleared up as well.
    play.hand().press(play.character().localToContent());
    play.hand().key(Key::back);
    play.hand().wait(1500ms);
    play.hand().lift({});
    play.hand().wait(1000ms);
    ASSERT_EQ(play.game(), nullptr);
    EXPECT_EQ(runtime.physics().numBodies(), 0);
    EXPECT_EQ(runtime.physics().numJoints(), 0);
    EXPECT_EQ(runtime.timers().count(), 0);
    EXPECT_EQ(runtime.tweens().count(), 0);
    EXPECT_EQ(runtime.mixer().freeChannels(), Mixer::kNumChannels - 1) << "only the menus' song plays";

    // A game resumes at the puzzle last entered, so without this the next round could start beyond
    // the moment it waits for.
    play.profile().setPuzzleLastPlayed({1, 1});
    navigation.onLoadGame(1);
    play.hand().wait(1000ms);
  }
  EXPECT_THAT(play.errors(), IsEmpty());
}

TEST(GameScene, ATestBuildsArrowKeysServeOnlyTheGameOnScreen) {
  TestRuntime test;
  App app(test.runtime, Build::test);
  app.levels().replaceChain(Difficulty::easy, 1, "runner\n.@..\n####\n\nrunner right\n@...\n####");
  app.navigation().addScene<NavScene>(SceneId::levels);
  app.navigation().startWithoutScene();
  // The log is emptied first, so the result holds only what this one key press wrote.
  const auto linesAfterArrowKey = [&] {
    test.log.clear();
    test.hand.key(Key::down);
    return test.log;
  };

  // The second round shows that the first game's key handling has gone: a leftover would add lines
  // here or answer after the back key.
  for (int game = 1; game <= 2; ++game) {
    app.navigation().onLoadGame(1);
    test.hand.wait(1000ms);
    test.hand.tap({1.5f * kCellSize, 0.6f * kCellSize});
    EXPECT_THAT(linesAfterArrowKey(), ElementsAre(_, HasSubstr("character"), "earth", _));
    test.hand.key(Key::back);
    test.hand.wait(1500ms);
    EXPECT_THAT(linesAfterArrowKey(), IsEmpty());
  }
}

// The names of the songs as they start, over several songs' time.
std::vector<std::string> songsHeard(ShortChapter& play, std::size_t most) {
  std::vector<std::string> songs;
  play.hand().waitUntil(
      [&] {
        const Sound* song = play.runtime().mixer().soundOn(gameMusicReserveChannel);
        // An empty channel counts as a song of its own, so gaps appear in the list.
        const std::string name = song ? song->name : "silence";
        // Only a change of name is recorded, so a song that loops appears once.
        if (songs.empty() || songs.back() != name) songs.push_back(name);
        return songs.size() == most;
      },
      200'000ms);
  return songs;
}

TEST(GameScene, SongsLoopOrAlternateAndGiveWayInTheChamber) {
  ShortChapter first;
  // Three names were asked for and one came back, so the song repeated for the whole 200 s without
  // a gap.
  EXPECT_THAT(songsHeard(first, 3), ElementsAre("zSounds/chapter1/song_1.mp3"));

  ShortChapter second({.game = GameStart{.chapter = 2, .puzzle = 2}});
  EXPECT_THAT(songsHeard(second, 3),
              ElementsAre("zSounds/chapter2/song_1.mp3", "zSounds/chapter2/song_2.mp3", "zSounds/chapter2/song_1.mp3"));

  const Mixer& mixer = second.runtime().mixer();
  EXPECT_FALSE(mixer.isChannelActive(homeMusicReserveChannel));
  ASSERT_TRUE(second.rollToLevel(kChamber));
  EXPECT_TRUE(mixer.isChannelActive(gameMusicReserveChannel)) << "it fades, and does not break off";
  second.hand().wait(1600ms);
  EXPECT_THAT(songsHeard(second, 2), ElementsAre("silence"));
  EXPECT_TRUE(mixer.isChannelActive(homeMusicReserveChannel));
}

TEST(GameScene, APlayerWhoHasSwitchedTheMusicOffHearsNoSong) {
  const ScratchFolder documents;
  ShortChapter({.dataFolder = documents.path()}).profile().setMusicEnabled(false);
  ShortChapter play({.dataFolder = documents.path()});
  EXPECT_FALSE(play.runtime().mixer().isChannelActive(gameMusicReserveChannel));
}

TEST(GameScene, ItSnowsOnlyInWinter) {
  // The days on either side of both limits: snow falls from 28 November to 10 January inclusive,
  // across the turn of the year.
  const std::pair<Date, bool> days[] = {
      {{2026, 11, 27}, false}, {{2026, 11, 28}, true}, {{2027, 1, 10}, true}, {{2027, 1, 11}, false}};
  for (const auto& [date, winter] : days) {
    ShortChapter play({.date = date});
    const auto isSnow = [](const auto& child) { return dynamic_cast<SnowEffect*>(child.get()) != nullptr; };
    EXPECT_EQ(std::ranges::any_of(play.game()->children(), isSnow), winter) << date.month << "/" << date.day;
  }
}

}  // namespace
}  // namespace wz
