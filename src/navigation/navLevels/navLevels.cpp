/*
 * Runs the levels screen from creation to removal. onCreate makes what outlasts a switch of
 * difficulty, the two backgrounds and the picker; build makes the content, which a switch
 * replaces; revealScreen decides what the player meets first. cover_ is a second background that
 * lies in front and fades in and out to hide the change.
 */
#include "navigation/navLevels/navLevels.h"

#include "foundation/common.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/drag.h"
#include "foundation/common/sceneArt.h"
#include "foundation/common/scrollArrow.h"
#include "foundation/common/scrollablePage.h"
#include "foundation/sounds.h"
#include "navigation/genericPopup.h"
#include "navigation/navLevels/castlePage.h"
#include "navigation/navLevels/chapterTitle.h"
#include "navigation/navLevels/difficultyPicker.h"
#include "navigation/navLevels/levelsBackground.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kBleed = 2;
constexpr Ms kCoverFadeTime = 300ms;
constexpr float kNearlyClear = 0.1f;
constexpr float kSlideInHeadStart = 1500;

}  // namespace

void NavLevels::onCreate() {
  navigation().backButtonSetVisible(false);
  loadSounds(this, soundsCommonDir, {{"tick", "level_tick.mp3"}, {"tick3", "tick3-low.mp3"}, {"error"}});

  const float resizeExtra = navigation().getResizeExtra();
  // A resizeExtra of -80 gives a bleed of 40; zero or more gives the fixed 2.
  const float bleed = resizeExtra < 0 ? -resizeExtra / 2 : kBleed;
  const Difficulty difficulty = profiles().active().gameDifficulty();
  background_ = &add<LevelsBackground>(difficulty, bleed);
  cover_ = &add<LevelsBackground>(difficulty, bleed);
  // Before build() and revealScreen(), which shows the picker at once.
  createPicker();
  build();
  revealScreen();
}

void NavLevels::build() {
  // Replaces the earlier snapshot before anything else, since the pages, the title and the
  // background are built from it.
  progress_.emplace(profiles().active());
  background_->switchTo(progress_->difficulty);
  background_->setVisible(true);

  content_ = &add<Group>();
  createPager();
  createArrows();
  title_ = &content_->add<ChapterTitle>(common(), progress_->difficulty);
  createLockToast();
  createFrontTexture(*content_, common().settings);

  // The new content_ was added after the cover and would otherwise lie in front of it.
  cover_->toFront();
  setSceneHider(*cover_, {.customShowTrigger = true,
                          .fadeInDur = kCoverFadeTime,
                          .fadeOutDur = kCoverFadeTime,
                          .onStartHide = [this] { chooseCoverPicture(); }});
}

// A switch of difficulty always passes through the night.
void NavLevels::chooseCoverPicture() {
  if (navigation().getCurrLevelName() == id()) {
    // Outside a switch, a cover that is already more than faintly visible keeps its picture, as a
    // change would be seen.
    cover_->switchTo(Difficulty::hard);
  } else if (cover_->alpha() <= kNearlyClear) {
    cover_->switchTo(progress_->difficulty);
  }
}

void NavLevels::revealScreen() {
  topHider().showAll();
  showPicker();

  const int chapter = progress_->lastPlayed.chapter;
  pager_->gotoPage({.num = chapter, .instant = true});
  // The params stay the same after a switch, so without the second test a rebuild would start a
  // level again.
  if (params().fromFinishChapter && !difficultySwitched_) {
    if (chapter != 1) return startLevel(getChapterPage(chapter).button(1), StartedBy::itself);
    return enableScreen();
  }

  // Sliding in from a neighbour shows that there are more castles to either side.
  if (difficultySwitched_ || runtime().scenes().previousName() == sceneName(SceneId::characters)) {
    // Jumps to the neighbour, then scrolls to the chapter itself: chapter 4 is reached from 3.
    // Chapter 1 has none before it and is reached from 2.
    pager_->gotoPage({.num = chapter == 1 ? 2 : chapter - 1,
                      .instant = true,
                      .instantOffset = chapter == 1 ? kSlideInHeadStart : -kSlideInHeadStart});
    pager_->gotoPage({.num = chapter, .mute = true});
  }
  showCompletionPopup();
  enableScreen();
}

void NavLevels::enableScreen() {
  navigation().backButtonSetVisible(true, BackIcon::character);
  setControlsEnabled(true);
  // The arrow that points past the first or the last castle stays away.
  pager_->arrowL->showHide({.mode = pager_->getCurrIndex() > 1, .enabled = true});
  pager_->arrowR->showHide({.mode = pager_->getCurrIndex() < pager_->totalPages(), .enabled = true});
}

void NavLevels::disableScreen() {
  setControlsEnabled(false);
  forceStopTouch(pager_);
  pager_->arrowL->showHide({.mode = false, .enabled = false});
  pager_->arrowR->showHide({.mode = false, .enabled = false});
}

void NavLevels::setControlsEnabled(bool enabled) {
  enabled_ = enabled;
  navigation().backButtonAlpha(enabled ? 1 : 0);
  navigation().enableBackButton(enabled);
  pager_->setTouchEnabled(enabled);
}

void NavLevels::onWillShow() {
  // A level started by the screen itself has already turned the controls off in onCreate; this
  // applies that state again to the back button and the pager.
  if (!enabled_) setControlsEnabled(false);
}

void NavLevels::onWillHide() {
  shown_ = false;
  switchPoll_.cancel();
  disableScreen();
  freezeDecorations();
  // The level name is unchanged during a switch of difficulty, and the picker then stays on the
  // stage. On a real exit it moves into this scene and fades.
  if (navigation().getCurrLevelName() == id()) return;
  insert(*picker_);
  hidePicker();
}

// Both were created on the stage, outside this scene's own groups, so they have to be removed by
// hand.
void NavLevels::onRemove() {
  if (picker_) picker_->remove();
  if (popup_) popup_->remove();
}

// The order matters: a popup is closed only while the screen is shown, and that press then does
// nothing more.
bool NavLevels::backFunction(bool) { return !shown_ || closeCompletionPopup() || !enabled_; }

}  // namespace wz
