/*
 * Takes a chosen puzzle from the tap to the loading of the game. startLevel turns the controls off
 * and records the puzzle, waitForPageToStop lets the scroll settle, exitToGame makes room for the
 * title, and handOver asks the navigation to load the chapter. A start by the screen itself skips
 * the middle steps and goes straight to handOver.
 */
#include "foundation/common/scrollablePage.h"
#include "foundation/common/toastMessage.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "navigation/navLevels/castlePage.h"
#include "navigation/navLevels/chapterTitle.h"
#include "navigation/navLevels/difficultyPicker.h"
#include "navigation/navLevels/levelButton.h"
#include "navigation/navLevels/levelsBackground.h"
#include "navigation/navLevels/navLevels.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kMarkTime = 120ms;
constexpr Ms kPollTime = 50ms;
constexpr Ms kLongestWaitForPage = 550ms;
constexpr float kPageStoppedWithin = 2;
constexpr float kCoverClearBelow = 0.03f;

}  // namespace

void NavLevels::startLevel(LevelButton& button, StartedBy by) {
  const PuzzleID puzzle = button.puzzle;
  pager_->gotoPage({.num = puzzle.chapter, .mute = true});
  disableScreen();
  toast_->hide();
  profiles().active().setPuzzleLastPlayed(puzzle);
  freezeDecorations();

  if (by == StartedBy::itself) {
    getChapterPage(puzzle.chapter).makeWayForTitleAtOnce();
    title_->showAtOnce(puzzle.chapter);
    picker_->setVisible(false);
    return handOver(puzzle.chapter);
  }
  playSound(this, "tick");
  moveLastPlayedMark(button);
  if (by == StartedBy::castleTap) button.pulse();
  waitForPageToStop(puzzle, runtime().now() + kLongestWaitForPage);
}

void NavLevels::moveLastPlayedMark(LevelButton& button) {
  // Nothing to do without a mark, or when it is already on this button; replaying a level does not
  // fade it in again.
  if (!lastPlayedMark_ || lastPlayedMark_->parent() == &button) return;
  // There is one mark, which changes its parent, so the button that had it loses it.
  button.insert(*lastPlayedMark_);
  lastPlayedMark_->setAlpha(0);
  lastPlayedMark_->setScale(0.5f);
  gradualAlpha({.obj = lastPlayedMark_, .v1 = 1, .dur = kMarkTime});
  scaleObj({.obj = lastPlayedMark_, .sc = 1, .dur = kMarkTime, .ease = Ease::outQuad});
}

// giveUpAt is a point in time, passed on unchanged from poll to poll, so polling again does not
// lengthen the wait. After 550 ms the exit goes ahead even if the page still moves.
void NavLevels::waitForPageToStop(PuzzleID puzzle, Ms giveUpAt) {
  waitTrans({.obj = content_, .del = kPollTime, .func = [this, puzzle, giveUpAt] {
               const bool stopped = std::abs(pager_->x() - pager_->getTargetX()) <= kPageStoppedWithin;
               stopped || runtime().now() >= giveUpAt ? exitToGame(puzzle) : waitForPageToStop(puzzle, giveUpAt);
             }});
}

void NavLevels::exitToGame(PuzzleID puzzle) {
  closeCompletionPopup();
  hidePicker();
  // The toast may finish hiding after this and call showPicker, which would bring the picker back
  // over the title.
  pickerDisabled_ = true;
  title_->show(puzzle.chapter);
  getChapterPage(puzzle.chapter).makeWayForTitle(puzzle.level, [this, puzzle] { handOver(puzzle.chapter); });
}

// Building the game stalls the picture, so it waits until the title stands still in plain view, and has been drawn so.
void NavLevels::handOver(int chapter) {
  waitTrans({.obj = content_, .del = kPollTime, .func = [this, chapter] {
               // Asks again every 50 ms, with no limit, until all three conditions hold in the
               // same poll.
               if (!title_->isReady() || !shown_ || cover_->alpha() > kCoverClearBelow) return handOver(chapter);
               // Clears the last trace, up to 0.03, that the test above lets through.
               cover_->setAlpha(0);
               waitTrans(
                   {.obj = content_, .del = kPollTime, .func = [this, chapter] { navigation().onLoadGame(chapter); }});
             }});
}

}  // namespace wz
