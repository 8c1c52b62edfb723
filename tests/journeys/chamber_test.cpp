/*
 * Plays from the last puzzle into the chamber that ends a chapter, and checks where its doors
 * lead, what is saved on entry and what its cloths count. The tests start at puzzle 2 to keep the
 * way short, and wait for the game status they need before they look or leave.
 */
#include <gmock/gmock.h>

#include "game/chamber/chamber.h"
#include "game/chamber/chamberCloths.h"
#include "journeys/shortChapter.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

using testing::IsEmpty;

constexpr int kLastPuzzle = 2;

// Rolls the character out of a door, and waits until the next screen is on its way.
NavScene& leaveBy(ShortChapter& play, Side door) {
  // The game is asked for first, since the level can be read only while there is one.
  const auto hasLeft = [&] { return !play.game() || play.level().gameStatus == GameStatus::end; };
  EXPECT_TRUE(play.rollUntil(hasLeft, door == Side::left ? -1 : 1));
  play.hand().waitUntil([&] { return !play.game(); }, 2000ms);
  return *play.app().navigation().currentScene();
}

TEST(Chamber, ItsDoorsLeadToTheWardrobeAndToWhatComesNext) {
  struct Case {
    int chapter;
    Side door;
    SceneId scene;
    bool fromFinishChapter, fromFinishLastChapter;
  };
  const Case cases[] = {{1, Side::left, SceneId::characters, false, false},
                        {2, Side::right, SceneId::levels, true, false},
                        {6, Side::left, SceneId::characters, false, false},
                        {6, Side::right, SceneId::levels, false, true}};
  for (const Case& wanted : cases) {
    SCOPED_TRACE(&wanted - cases);
    ShortChapter play({.game = GameStart{.chapter = wanted.chapter, .puzzle = kLastPuzzle}});
    Navigation& navigation = play.app().navigation();
    // A plain NavScene stands in for the levels screen, which is enough to read the parameters it
    // was opened with.
    navigation.addScene<NavScene>(SceneId::levels);
    ASSERT_TRUE(play.rollToLevel(kChamber));
    ASSERT_TRUE(play.waitForStatus(GameStatus::gates));
    EXPECT_TRUE(play.game()->chamber().cloths().areRolledDown());

    const NavScene& next = leaveBy(play, wanted.door);
    EXPECT_EQ(next.id(), wanted.scene);
    EXPECT_EQ(next.params().fromFinishChapter, wanted.fromFinishChapter);
    EXPECT_EQ(next.params().fromFinishLastChapter, wanted.fromFinishLastChapter);
    // The flag adds 0 or 1: leaving chapter 2 by the right door makes chapter 3 active, while
    // chapter 6 stays 6 by either door.
    EXPECT_EQ(navigation.activeChapterNum(), wanted.chapter + wanted.fromFinishChapter);
    // Depends on the chapter alone and not on the door.
    EXPECT_EQ(navigation.lastTimeInGameAChapterFinished, wanted.chapter == kNumChapters);
    EXPECT_THAT(play.errors(), IsEmpty());
  }
}

TEST(Chamber, TheChapterIsSavedAsFinishedOnEntry) {
  ShortChapter play({.game = GameStart{.puzzle = kLastPuzzle}});
  ASSERT_TRUE(play.rollToLevel(kChamber));
  const Profile saved = play.savedProfile();
  // Already on entering the chamber of chapter 1, progress stands at chapter 2, with its first
  // puzzle as the last played.
  EXPECT_EQ(saved.puzzleProgress().chapter, 2);
  EXPECT_EQ(saved.puzzleLastPlayed(), (PuzzleID{2, 1}));
}

TEST(Chamber, TheScoreClothCountsTheBugsOfThisChapter) {
  ShortChapter play({.game = GameStart{.puzzle = kLastPuzzle}});
  const SweetBugEntry bug{.cell = {4, 2, kCorridor}};
  // The counter shows ten less the entries listed, so three give "7 / 10" and ten give "0 / 10".
  // Equal entries count separately.
  play.profile().setSweetsBugs(CollectibleKind::spiders, 1, SweetBugList(3, bug));
  play.profile().setSweetsBugs(CollectibleKind::bats, 1, SweetBugList(10, bug));
  ASSERT_TRUE(play.rollToLevel(kChamber));
  ASSERT_TRUE(play.waitForStatus(GameStatus::cloths));
  const ChamberCloths& cloths = play.game()->chamber().cloths();
  EXPECT_EQ(cloths.counter(CollectibleKind::sweets).text(), "0");
  EXPECT_EQ(cloths.counter(CollectibleKind::spiders).text(), "7 / 10");
  EXPECT_EQ(cloths.counter(CollectibleKind::bats).text(), "0 / 10");
}

}  // namespace
}  // namespace wz
