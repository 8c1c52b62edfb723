#pragma once

#include <string>

#include "foundation/difficulty.h"
#include "navigation/navScene.h"
#include "runtime/core/time.h"

namespace wz {

class ConfirmPopup;
class PlayerPicker;
class ScrollingPage;
class SoundProblemsPopup;

// The players, and the active one's difficulty and music, on one scrolling page. Adding or deleting a player is written
// at once, and all else as the screen hides. The page is laid out in settingsLayout.cpp.
class NavSettings : public NavScene {
 public:
  NavSettings(Spawn spawn, const SceneSetup& setup);

  bool backFunction(bool fromDevice) override;
  void removeInputText() override;

  const PlayerPicker& picker() const { return *picker_; }
  // Each is null unless it is on screen.
  const ConfirmPopup* confirmPopup() const;
  const SoundProblemsPopup* soundPopup() const;

 private:
  void onWillShow() override;
  void onDidShow() override;
  void onWillHide() override;

  void addBackdrop();
  void createPage();
  void addBands();
  void addPlayersRow();
  void addDifficultyOption(Difficulty difficulty, float y);
  void addMusicOption();
  void addSoundNote();
  void addDeleteSection();
  DisplayObject& createTickOption(float y, float zoneWidth, Callback onTap);
  void createTapZone(const Bounds& area, Callback tapAction);
  std::string text(std::string_view key) const;
  bool isLargeScreen() const;

  void refreshControls();
  int numPlayers() const;
  bool acceptsTick();
  void chooseDifficulty(Difficulty difficulty);
  void toggleMusic();
  bool mayCreatePlayer() const;
  void createPlayer();
  void askToDeletePlayer();
  void confirmDeletion();
  void deletePlayer();
  void afterPlayersChanged();
  void showSoundPopup();

  ScrollingPage* page_ = nullptr;
  PlayerPicker* picker_ = nullptr;
  Group* addControl_ = nullptr;     // with its label
  Group* deleteControl_ = nullptr;  // likewise
  PerDifficulty<DisplayObject*> difficultyTicks_;
  DisplayObject* musicTick_ = nullptr;
  Ref<ConfirmPopup> confirmPopup_;
  Ref<SoundProblemsPopup> soundPopup_;
  Ms lastCreationTime_ = -5000ms;
  bool shown_ = false;
};

}  // namespace wz
