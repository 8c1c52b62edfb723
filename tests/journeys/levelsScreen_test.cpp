/*
 * Tests the levels screen, where castles and puzzle buttons start games, arrows and swipes turn
 * pages, and a picker switches difficulty. The LevelsScreen fixture writes the wanted progress
 * into the profile before the screen is entered, because pages, locks and the dragon are expected
 * to reflect it from the start. Tests then act through the hand and check the page, the profile
 * and the next scene. The last two tests reach the screen by finishing a short chapter instead, to
 * cover what follows a real ending.
 */
#include <gmock/gmock.h>

#include "foundation/common/dragonTop.h"
#include "foundation/common/scrollArrow.h"
#include "foundation/common/scrollablePage.h"
#include "foundation/common/toastMessage.h"
#include "menus.h"
#include "navigation/genericPopup.h"
#include "navigation/navLevels/castlePage.h"
#include "navigation/navLevels/difficultyPicker.h"
#include "navigation/navLevels/levelButton.h"
#include "navigation/navLevels/navLevels.h"
#include "runtime/text/text.h"
#include "shortChapter.h"
#include "support/runtime/probes.h"

namespace wz {
namespace {

using testing::IsEmpty;
using Answer = GenericPopup::Answer;

// The middle of the screen, where a tap or swipe lands on the castle of the page shown.
constexpr Vec2 kOnCastle{halfW, halfH};
// Long enough for a page turn to finish; a tap that comes sooner may be ignored.
constexpr Ms kScrollTime = 1600ms;

// The levels screen of a player who has solved everything before `next`, in easy.
struct LevelsScreen : Session {
  // The profile and the finished flag are set before onExitLevel, which opens the screen from
  // them. With the defaults the player is new; `justFinished` brings the screen up as after a
  // completed chapter.
  explicit LevelsScreen(PuzzleID next = {}, PuzzleID lastPlayed = {}, bool justFinished = false)
      : Session({.withoutScene = true}) {
    solveUpTo(profile(), app().levels(), next);
    profile().setPuzzleLastPlayed(lastPlayed);
    app().navigation().lastTimeInGameAChapterFinished = justFinished;
    app().navigation().onExitLevel();
    EXPECT_TRUE(reaches(*this, SceneId::levels));
  }
  ~LevelsScreen() { EXPECT_THAT(errors(), IsEmpty()); }

  Profile& profile() { return app().profiles().active(); }
  NavLevels& screen() { return screenOf<NavLevels>(*this); }
  LevelButton& button(int chapter, int puzzle) { return screen().getChapterPage(chapter).button(puzzle); }
  int page() { return screen().pager().getCurrIndex(); }
  // Only the sign of the direction counts, so turnTo can pass a plain difference of pages.
  void tapArrow(int direction) { tapOn(*this, direction > 0 ? *screen().pager().arrowR : *screen().pager().arrowL); }
  void turnTo(int chapter) {
    // The number of turns is bounded so that a pager that refuses to move cannot hang the test.
    // From page 1 to 3 it taps the right arrow twice.
    for (int turns = 0; turns < kNumChapters && page() != chapter; ++turns) {
      tapArrow(chapter - page());
      hand().wait(kScrollTime);
    }
  }
  void pick(Difficulty difficulty) {
    // The first tap expands the picker; its pills can be tapped once the 400 ms have passed.
    hand().tap(screen().picker().localToContent());
    hand().wait(400ms);
    tapOn(*this, screen().picker().pill(difficulty));
  }
  bool shows(std::string_view key) {
    const std::string wanted = app().common().language.getString(key).text;
    // An empty translation counts as not shown, since it would otherwise match any blank text on
    // the screen.
    return !wanted.empty() &&
           std::ranges::any_of(allBelow<Text>(screen()), [&](const Text* text) { return text->text() == wanted; });
  }
};

TEST(LevelsScreen, ProgressOpensButtonsAndPlacesTheDragon) {
  // With {2, 3} next, chapter 1 is fully open, chapter 2 is open up to puzzle 3 and later chapters
  // are locked. The dragon then sits on page 2 alone, but on every page once all is solved.
  LevelsScreen midway({2, 3}), finished(kPastLastPuzzle);
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    CastlePage& page = midway.screen().getChapterPage(chapter);
    EXPECT_EQ(std::ssize(page.buttons()), midway.app().levels().getTotalPuzzles(Difficulty::easy, chapter));
    EXPECT_EQ(allBelow<DragonTop>(page).size(), chapter == 2 ? 1u : 0u);
    EXPECT_EQ(allBelow<DragonTop>(finished.screen().getChapterPage(chapter)).size(), 1u);
    for (const LevelButton* button : page.buttons()) {
      EXPECT_EQ(button->isUnlocked, chapter == 1 || (chapter == 2 && button->puzzle.level <= 3));
      EXPECT_TRUE(finished.button(chapter, button->puzzle.level).isUnlocked);
    }
  }
}

TEST(LevelsScreen, ACastleStartsThePuzzleThatTheChildWouldWant) {
  struct Case {
    PuzzleID next, lastPlayed, started;
  };
  // The screen opens at the chapter last played. A castle starts the next unsolved puzzle if that
  // lies in its chapter, as in the first row; otherwise the puzzle last played there, as in the
  // second and fourth, or else the chapter's first, as in the third.
  for (const Case& wanted : {Case{{2, 3}, {2, 1}, {2, 3}},
                             {{2, 3}, {1, 2}, {1, 2}},
                             {{2, 3}, {2, 2}, {1, 1}},
                             {kPastLastPuzzle, {6, 2}, {6, 2}}}) {
    LevelsScreen levels(wanted.next, wanted.lastPlayed);
    EXPECT_EQ(levels.page(), wanted.lastPlayed.chapter);
    levels.turnTo(wanted.started.chapter);
    levels.hand().tap(kOnCastle);
    EXPECT_FALSE(levels.screen().isEnabled());
    // The choice is in the profile as soon as the castle is tapped, before the game has loaded.
    EXPECT_EQ(levels.profile().puzzleLastPlayed(), wanted.started);
  }
}

TEST(LevelsScreen, OnceALevelIsChosenNothingElseIsHeard) {
  // Both 1,2 and 1,3 are unlocked here, so the second tap fails because a choice was made and not
  // because of a lock.
  LevelsScreen levels({1, 3});
  tapOn(levels, levels.button(1, 2));
  tapOn(levels, levels.button(1, 3));
  levels.hand().key(Key::back);
  levels.pick(Difficulty::hard);
  levels.hand().drag({1500, halfH}, {500, halfH}, 200ms);
  EXPECT_EQ(levels.page(), 1);
  EXPECT_TRUE(levels.shows("castle 1"));

  ASSERT_TRUE(reaches(levels, SceneId::game));
  EXPECT_EQ(levels.profile().puzzleLastPlayed(), (PuzzleID{1, 2}));
  EXPECT_EQ(levels.profile().gameDifficulty(), Difficulty::easy);
  // The difficulty picker must have left the stage along with its screen.
  EXPECT_THAT(allBelow<DifficultyPicker>(levels.runtime().stage()), IsEmpty());
}

// As when the chain's file is missing from the resources.
TEST(LevelsScreen, AChapterWithoutLevelsIsRefusedAndTheScreenComesBack) {
  // There are two ways into a chapter, by its castle and by loading it directly; both must end on
  // a usable levels screen and report the error.
  for (const bool fromCastle : {true, false}) {
    Session session({.withoutScene = true});
    session.app().levels().replaceChain(Difficulty::easy, 1, "");
    EXPECT_THAT(session.errors(),
                testing::ElementsAre("ERROR: level_data/levelTable_ch1/easy.txt:1: the chain has no levels: its castle "
                                     "cannot be played, and the players' progress there is kept as it is"))
        << "as it is read, before anyone taps its castle";
    Navigation& navigation = session.app().navigation();
    if (fromCastle) {
      navigation.onExitLevel();
      ASSERT_TRUE(reaches(session, SceneId::levels));
      session.hand().tap(kOnCastle);
      session.hand().wait(2000ms);
    } else {
      navigation.onLoadGame(1);
    }
    ASSERT_TRUE(reaches(session, SceneId::levels));
    EXPECT_TRUE(screenOf<NavLevels>(session).isEnabled());
    EXPECT_THAT(session.errors(), testing::Contains(testing::HasSubstr("chapter 1 has no levels")));
    // The back key still working shows that the refusal has not left navigation stuck.
    session.hand().key(Key::back);
    EXPECT_TRUE(reaches(session, SceneId::characters));
  }
}

TEST(LevelsScreen, WhatIsLockedShakesAndSaysWhy) {
  struct Case {
    int chapter, puzzle;  // puzzle 0 is the castle
    const char* message;
  };
  // With {1, 2} next, the rows cover a locked puzzle in an open chapter, a puzzle in a locked
  // chapter and a locked castle.
  for (const Case wanted :
       {Case{1, 3, "complete previous levels"}, {2, 1, "complete previous"}, {2, 0, "complete previous"}}) {
    LevelsScreen levels({1, 2});
    levels.turnTo(wanted.chapter);
    CastlePage& page = levels.screen().getChapterPage(wanted.chapter);
    const DisplayObject& locked = wanted.puzzle ? page.button(wanted.puzzle) : page.castle();
    // Taken before the tap, so that the shake can be seen as a departure from it and its end as an
    // exact return.
    const float restX = locked.x();
    levels.hand().tap(locked.localToContent());
    levels.hand().wait(100ms);
    EXPECT_NE(locked.x(), restX);
    EXPECT_NE(channelOf(levels.runtime(), "error"), 0);
    // The puzzle to play grows only when the locked one is in its own chapter; in chapter 2 there
    // is none to point to.
    EXPECT_EQ(levels.button(1, 2).xScale() > 1, wanted.chapter == 1) << "the puzzle to play beckons";

    levels.hand().wait(900ms);
    EXPECT_TRUE(levels.screen().lockToast().shown());
    EXPECT_TRUE(levels.shows(wanted.message));
    // The message and the picker take turns: the picker is hidden while the toast shows and back
    // 3500 ms after the tap.
    EXPECT_EQ(levels.screen().picker().alpha(), 0);

    levels.hand().wait(2500ms);
    EXPECT_EQ(locked.x(), restX);
    EXPECT_EQ(levels.screen().picker().alpha(), 1);
    EXPECT_TRUE(levels.screen().isEnabled());
  }
}

TEST(LevelsScreen, PagesTurnToATuneByArrowsAndBySwipingACastleButNotAButton) {
  LevelsScreen levels(kPastLastPuzzle);
  EXPECT_EQ(levels.screen().pager().arrowL->alpha(), 0);
  const Vec2 button = levels.button(1, 3).localToContent();
  // A drag that begins on a button must not turn the page, though the same movement begun on the
  // castle does.
  levels.hand().drag(button, button - Vec2{500, 0}, 200ms);
  EXPECT_EQ(levels.page(), 1);

  levels.hand().drag(kOnCastle, kOnCastle - Vec2{500, 0}, 200ms);
  EXPECT_EQ(levels.page(), 2);
  EXPECT_NE(channelOf(levels.runtime(), "prize-6"), 0);
  levels.hand().wait(kScrollTime);

  levels.tapArrow(1);
  EXPECT_EQ(levels.page(), 3);
  EXPECT_NE(channelOf(levels.runtime(), "prize-4"), 0);
  // Well short of kScrollTime, so the tap meets a page that is not ready for it.
  levels.hand().wait(600ms);
  levels.hand().tap(kOnCastle);
  EXPECT_TRUE(levels.screen().isEnabled()) << "too soon after the arrow";
}

TEST(LevelsScreen, ThePickerSwitchesBetweenSeparateProgresses) {
  LevelsScreen levels({3, 2}, {3, 1});
  // Counted before the switch and compared after returning to easy, so objects left behind by
  // either change of difficulty would show up.
  const std::size_t objects = allBelow<DisplayObject>(levels.runtime().stage()).size();
  levels.pick(Difficulty::hard);
  // Pressed while the difficulty is changing, when it must be ignored; otherwise the screen would
  // be left.
  levels.hand().key(Key::back);
  levels.hand().wait(2500ms);
  EXPECT_EQ(levels.profile().gameDifficulty(), Difficulty::hard);
  // Hard starts from its own empty progress, so page 1 is shown with its second puzzle locked,
  // while easy later comes back at page 3.
  EXPECT_EQ(levels.page(), 1);
  EXPECT_FALSE(levels.button(1, 2).isUnlocked);

  levels.pick(Difficulty::easy);
  levels.hand().wait(2500ms);
  EXPECT_EQ(levels.page(), 3);
  EXPECT_EQ(allBelow<DisplayObject>(levels.runtime().stage()).size(), objects);

  levels.hand().tap(levels.screen().picker().localToContent());
  // An expanded picker left alone is still open after 3800 ms and has folded by 4200 ms.
  levels.hand().wait(3800ms);
  EXPECT_TRUE(levels.screen().picker().expanded());
  levels.hand().wait(400ms);
  EXPECT_FALSE(levels.screen().picker().expanded());

  tapOn(levels, levels.button(3, 2));
  EXPECT_TRUE(reaches(levels, SceneId::game));
}

TEST(LevelsScreen, TheOfferOfTheOtherDifficultyCanBeTurnedDown) {
  for (const bool byKey : {true, false}) {
    LevelsScreen levels(kPastLastPuzzle, {}, true);
    levels.hand().wait(1000ms);
    const GenericPopup* popup = levels.screen().completionPopup();
    ASSERT_TRUE(popup && popup->isActive());
    levels.tapArrow(1);
    EXPECT_EQ(levels.page(), 1) << "the curtain is in the way";

    // The back key counts as an answer of no.
    byKey ? levels.hand().key(Key::back) : tapOn(levels, popup->button(Answer::no));
    // The offer has already been declined, so this late yes must not change the difficulty.
    tapOn(levels, popup->button(Answer::yes));
    levels.hand().wait(1000ms);
    EXPECT_FALSE(popup->isActive());
    EXPECT_EQ(levels.profile().gameDifficulty(), Difficulty::easy);
    // The flag is used up by the offer, so a later visit does not repeat it.
    EXPECT_FALSE(levels.app().navigation().lastTimeInGameAChapterFinished);

    levels.hand().key(Key::back);
    EXPECT_TRUE(reaches(levels, SceneId::characters));
    EXPECT_THAT(allBelow<GenericPopup>(levels.runtime().stage()), IsEmpty());
  }
}

// Plays the short chapter's last puzzle and leaves the chamber by the right-hand door.
void finish(ShortChapter& play) {
  ASSERT_TRUE(play.rollToLevel(kChamber));
  ASSERT_TRUE(play.waitForStatus(GameStatus::gates));
  // The game may be gone by the time this is checked, so its absence is tested before its status
  // is read.
  ASSERT_TRUE(play.rollUntil([&] { return !play.game() || play.level().gameStatus == GameStatus::end; }));
  ASSERT_TRUE(reaches(play, SceneId::levels));
}

TEST(LevelsScreen, AFinishedChapterTurnsToTheNextCastleAndStartsItUnaided) {
  ShortChapter play({.game = GameStart{.chapter = 1, .puzzle = 2}});
  // A failed ASSERT inside finish only returns from finish, so this check is needed to stop the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(finish(play));
  EXPECT_EQ(screenOf<NavLevels>(play).pager().getCurrIndex(), 2);
  // The next castle starts without a tap, and the back button is out of use until then.
  EXPECT_FALSE(play.app().navigation().backButton()->isUsable());
  ASSERT_TRUE(reaches(play, SceneId::game));
  EXPECT_EQ(play.app().navigation().activeChapterNum(), 2);
  EXPECT_EQ(play.profile().puzzleLastPlayed(), (PuzzleID{2, 1}));
  EXPECT_THAT(play.errors(), IsEmpty());
}

TEST(LevelsScreen, FinishingEasyOffersHard) {
  // After the last chapter there is no castle to turn to, so the offer of the other difficulty
  // appears instead.
  ShortChapter play({.game = GameStart{.chapter = kNumChapters, .puzzle = 2}});
  ASSERT_NO_FATAL_FAILURE(finish(play));
  play.hand().wait(1000ms);
  NavLevels& screen = screenOf<NavLevels>(play);
  ASSERT_NE(screen.completionPopup(), nullptr);
  tapOn(play, screen.completionPopup()->button(Answer::yes));
  play.hand().wait(2500ms);
  EXPECT_EQ(play.profile().gameDifficulty(), Difficulty::hard);
  EXPECT_EQ(screen.picker().activeItem(), Difficulty::hard);

  play.hand().tap(kOnCastle);
  EXPECT_TRUE(reaches(play, SceneId::game));
  EXPECT_THAT(play.errors(), IsEmpty());
}

}  // namespace
}  // namespace wz
