/*
 * Carries out what is tapped on the settings page. A choice changes the active profile, and
 * refreshControls() then brings the ticks and the dimmed buttons into line with it. Creating and
 * deleting players both end in afterPlayersChanged(), which saves the profiles and lays out the
 * picker anew. An edit of a name is ended before either of them, while the edited player is still
 * the active one.
 */
#include "settings_screens/navSettings.h"

#include "foundation/common.h"
#include "foundation/common/drag.h"
#include "foundation/common/scrollingPage.h"
#include "foundation/sounds.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "settings_screens/dropdown_users.h"
#include "settings_screens/popups.h"

namespace wz {
namespace {

constexpr float kDimmedAlpha = 0.4f;
constexpr float kDeletePopupScale = 0.82f;
constexpr Ms kTickGuardTime = 500ms;  // the tap that closes the list of players changes nothing beneath it
constexpr Ms kShortestCreationInterval = 500ms;

}  // namespace

NavSettings::NavSettings(Spawn spawn, const SceneSetup& setup) : NavScene(spawn, setup) {
  loadSounds(this, soundsCommonDir, {{"tick3-low"}, {"home_back"}, {"level_tick"}});
  addBackdrop();
  createPage();
  refreshControls();
  // The field moves as the page scrolls, so its place is checked at every frame.
  runtime().onFrame(*this, [this] { picker_->adjustInputY(); });
}

const ConfirmPopup* NavSettings::confirmPopup() const { return confirmPopup_.get(); }

const SoundProblemsPopup* NavSettings::soundPopup() const { return soundPopup_.get(); }

// ---- Coming and going

void NavSettings::onWillShow() {
  shown_ = true;
  page_->gotoTop();
}

void NavSettings::onDidShow() { page_->setTouchEnabled(true); }

void NavSettings::onWillHide() {
  // Puts the edited name into its profile before saveProfiles() below.
  removeInputText();
  picker_->collapse();
  shown_ = false;
  forceStopTouch(page_, {.callTouchEnd = true});
  page_->setTouchEnabled(false);
  if (soundPopup_) soundPopup_->close();
  if (confirmPopup_) confirmPopup_->close();
  navigation().parentLock.onExitTouched();
  profiles().saveProfiles();
}

void NavSettings::removeInputText() { picker_->removeInputText(); }

bool NavSettings::backFunction(bool fromDevice) {
  // Only the device's own back button is handled here. One press closes one thing, the parents'
  // lock before any popup, and false means that nothing was open.
  if (!fromDevice) return false;
  if (navigation().parentLock.isOpen()) {
    navigation().parentLock.onExitTouched();
  } else if (confirmPopup_) {
    confirmPopup_->close();
  } else if (soundPopup_) {
    soundPopup_->close();
  } else {
    return false;
  }
  return true;
}

// ---- The active player's choices

void NavSettings::refreshControls() {
  // Dimming only shows the limits; mayCreatePlayer() and askToDeletePlayer() enforce them.
  deleteControl_->setAlpha(numPlayers() > 1 ? 1 : kDimmedAlpha);
  addControl_->setAlpha(numPlayers() < Settings::getMaxNumProfiles() ? 1 : kDimmedAlpha);
  const Profile& player = profiles().active();
  for (const Difficulty difficulty : kDifficulties)
    difficultyTicks_[difficulty]->setVisible(player.gameDifficulty() == difficulty);
  musicTick_->setVisible(player.musicEnabled());
}

bool NavSettings::acceptsTick() {
  // If the list is open, this closes it now, so the check below finds 0 ms passed and refuses the
  // tap. A list that closed 600 ms ago no longer matters.
  picker_->collapse();
  return !picker_->collapsedWithin(kTickGuardTime);
}

void NavSettings::chooseDifficulty(Difficulty difficulty) {
  // acceptsTick() has to stand first because it also closes the list, even when the tapped
  // difficulty is already set.
  if (!acceptsTick() || profiles().active().gameDifficulty() == difficulty) return;
  playSound(this, "tick3-low");
  profiles().active().setGameDifficulty(difficulty);
  refreshControls();
}

void NavSettings::toggleMusic() {
  if (!acceptsTick()) return;
  playSound(this, "tick3-low");
  profiles().active().setMusicEnabled(!profiles().active().musicEnabled());
  refreshControls();
}

void NavSettings::showSoundPopup() {
  if (!soundPopup_) soundPopup_ = add<SoundProblemsPopup>(common().language.getString("sound popup"));
}

// ---- Adding and deleting players

int NavSettings::numPlayers() const { return static_cast<int>(profiles().getAvailableProfileIDs().size()); }

bool NavSettings::mayCreatePlayer() const {
  // lastCreationTime_ starts at -5000 ms, so a player can be created even at time 0.
  return numPlayers() < Settings::getMaxNumProfiles() &&
         runtime().now() - lastCreationTime_ > kShortestCreationInterval;
}

void NavSettings::createPlayer() {
  if (!mayCreatePlayer()) return;
  removeInputText();
  // Noted before the attempt, so a failed creation also starts the waiting time.
  lastCreationTime_ = runtime().now();
  if (!profiles().createNewProfile()) return;
  playSound(this, "level_tick");
  afterPlayersChanged();
}

void NavSettings::askToDeletePlayer() {
  // The last player cannot be deleted, and a second tap does not stack another popup.
  if (numPlayers() == 1 || confirmPopup_) return;
  Language& language = common().language;
  const TextRecord body = language.getString("delete popup");
  confirmPopup_ = add<ConfirmPopup>({.title = composeTitle(language, "delete popup title", profiles().active().name()),
                                     .body = body.text,
                                     .heightScale = body.number("custom1", kDeletePopupScale),
                                     .confirm = language.getString("delete player"),
                                     .cancel = language.getString("cancel"),
                                     .onConfirm = [this] { confirmDeletion(); }});
  playSound(this, "home_back");
}

void NavSettings::confirmDeletion() {
  const bool guarded = common().settings.parentsGate;
  playSound(this, guarded ? "home_back" : "level_tick");
  if (!guarded) return deletePlayer();
  // The answer comes later, through the callback; if the lock is not passed, the player stays.
  navigation().parentLock.show({.groupToInsert = *this, .returnFunc = [this](bool passed) {
                                  if (passed) deletePlayer();
                                }});
}

void NavSettings::deletePlayer() {
  // After the deletion another player is active, who would otherwise be given the deleted player's
  // edited name.
  removeInputText();
  profiles().deleteProfile();
  afterPlayersChanged();
}

void NavSettings::afterPlayersChanged() {
  profiles().saveProfiles({.skipCheck = true});
  // The picker still holds the old active id and positions until this call, so it comes before
  // anything else uses them.
  picker_->adjust();
  refreshControls();
}

}  // namespace wz
