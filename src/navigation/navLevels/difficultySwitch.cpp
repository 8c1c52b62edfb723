/*
 * Puts the difficulty picker on the stage and changes the levels screen over when the other
 * difficulty is chosen. A tap on a pill or an accepted popup leads to switchDifficulty, which
 * stores the choice, hides the scene and polls until the hider has covered it. Then rebuild swaps
 * the content and shows the scene again.
 */
#include "foundation/common.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "navigation/genericPopup.h"
#include "navigation/navLevels/completionPopup.h"
#include "navigation/navLevels/difficultyPicker.h"
#include "navigation/navLevels/navLevels.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kPickerScale = 0.7f;
constexpr float kPickerBelowTop = 90, kPickerInset = 320, kPickerInsetByNotch = 360;
constexpr Ms kPickerFadeTime = 200ms;
constexpr Ms kSwitchPollTime = 10ms;
constexpr Ms kPopupDelay = 800ms;

constexpr Difficulty otherThan(Difficulty difficulty) {
  return difficulty == Difficulty::easy ? Difficulty::hard : Difficulty::easy;
}

DifficultyPicker::Entry entryFor(Difficulty difficulty, Language& language) {
  const TextRecord words = language.getString(std::string("levels:").append(toString(difficulty)));
  return {difficulty, words.text, words.custom1()};
}

}  // namespace

const DifficultyPicker& NavLevels::picker() const { return *picker_; }

const GenericPopup* NavLevels::completionPopup() const { return popup_.get(); }

// The picker is a child of the stage and not of content_, so it outlasts a rebuild, and onRemove
// has to remove it.
void NavLevels::createPicker() {
  Language& language = common().language;
  picker_ = runtime().stage().add<DifficultyPicker>(
      {.entries = {entryFor(Difficulty::easy, language), entryFor(Difficulty::hard, language)},
       .small = true,
       .fontType = common().fontsStyle1().regular,
       .allowTouchFunc = [this] { return canSwitchDifficulty(); },
       .customOnSelect = [this] { switchDifficulty(); }});
  // Runs no customOnSelect, so setting the stored difficulty does not start a switch.
  picker_->selectItem(profiles().active().gameDifficulty());

  const ScreenMetrics& screen = common().screen;
  // Both conditions must hold: a notchW of 30 passes, as 60 > 50, but 25 does not.
  const bool byNotch = std::abs(screen.screenW - fullW) >= 10 && 2 * screen.notchW > 50;
  picker_->setPosition(screen.rightEdge - (byNotch ? kPickerInsetByNotch : kPickerInset),
                       screen.topEdge + kPickerBelowTop);
  picker_->setScale(kPickerScale);
  picker_->setAlpha(0);
}

void NavLevels::showPicker() {
  // The toast calls this when it has gone, which may be after a level was started; pickerDisabled_
  // then keeps the picker hidden.
  if (isSceneActive() && !pickerDisabled_) gradualAlpha({.obj = picker_, .v1 = 1, .dur = kPickerFadeTime});
}

void NavLevels::hidePicker() {
  gradualAlpha({.obj = picker_, .v1 = 0, .dur = kPickerFadeTime});
  picker_->collapse();
}

bool NavLevels::canSwitchDifficulty() const { return enabled_ && shown_; }

void NavLevels::switchDifficulty() {
  // Asked again here because the popup comes this way without passing allowTouchFunc.
  if (!canSwitchDifficulty()) return;
  // An offer that is still waiting to appear would now be for the wrong difficulty.
  closeCompletionPopup();
  difficultySwitched_ = true;
  // Taken from what the screen was built with, so it holds for both ways in. After a tap the
  // picker already shows this entry; after the popup, selectItem brings it into line.
  const Difficulty difficulty = otherThan(progress_->difficulty);
  profiles().active().setGameDifficulty(difficulty);
  picker_->selectItem(difficulty);

  hide(ScenePhase::will);
  hide(ScenePhase::did);
  // Started after the hiding, because onWillHide cancels switchPoll_.
  switchPoll_ = startRepeatingTimer(this, kSwitchPollTime, [this] {
    if (topHider().state() != TopHider::State::hidden) return;
    switchPoll_.cancel();
    rebuild();
  });
}

// Keeps hold of the old group, since build() points content_ at a new one.
void NavLevels::rebuild() {
  // The old pages go last: they keep the sheets loaded for the new ones.
  Group& oldContent = *content_;
  build();
  oldContent.remove();
  show(ScenePhase::will);
  revealScreen();
  show(ScenePhase::did);
}

void NavLevels::showCompletionPopup() {
  const Difficulty difficulty = progress_->difficulty;
  // The offer needs a chapter just finished, everything unlocked at this difficulty and the other
  // one not yet fully unlocked.
  if (!navigation().lastTimeInGameAChapterFinished || !progress_->allUnlocked ||
      profiles().active().getAllLevelsUnlocked(otherThan(difficulty))) {
    return;
  }
  navigation().lastTimeInGameAChapterFinished = false;
  const auto tick = [this] { playSound(this, "tick3"); };
  const auto accept = [this, tick] {
    tick();
    switchDifficulty();
  };
  popup_ = createCompletionPopup(runtime().stage(), common(), difficulty, accept, tick);
  popup_->show(kPopupDelay);
}

// True just when a popup was really closed, which lets backFunction tell whether the press has
// been used.
bool NavLevels::closeCompletionPopup() {
  if (!popup_ || !popup_->isActive()) return false;
  popup_->close();
  return true;
}

}  // namespace wz
