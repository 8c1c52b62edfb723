#pragma once

#include <optional>
#include <vector>

#include "navigation/navLevels/levelProgress.h"
#include "navigation/navScene.h"

namespace wz {

class CastlePage;
class ChapterTitle;
class DifficultyPicker;
class GenericPopup;
class LevelButton;
class LevelsBackground;
class ScrollablePage;
class ToastMessage;

// The levels screen: a castle to a page. When the difficulty is switched it builds its pages again behind its cover.
class NavLevels : public NavScene {
 public:
  using NavScene::NavScene;

  bool backFunction(bool fromDevice) override;

  // Off while it enters, starts a level, switches the difficulty or leaves.
  bool isEnabled() const { return enabled_; }
  const ScrollablePage& pager() const { return *pager_; }
  CastlePage& getChapterPage(int chapter) const { return *pages_.at(chapter - 1); }
  const ToastMessage& lockToast() const { return *toast_; }
  const DifficultyPicker& picker() const;
  // Null unless it has been offered during this visit.
  const GenericPopup* completionPopup() const;

 private:
  enum class StartedBy { levelTap, castleTap, itself };

  // ---- The screen's life (navLevels.cpp)
  void onCreate() override;
  void onWillShow() override;
  void onDidShow() override { shown_ = true; }
  void onWillHide() override;
  void onRemove() override;

  void build();
  void chooseCoverPicture();
  void revealScreen();
  void enableScreen();
  void disableScreen();
  void setControlsEnabled(bool enabled);

  // ---- The pages (levelPages.cpp)
  void createPager();
  void createArrows();
  void createLockToast();
  void listenToCastle(CastlePage& page);
  void listenToButton(LevelButton& button);
  std::string nextTuneNote();
  bool arrowWasJustTapped() const;
  void onCastleTap(CastlePage& page);
  void onLockedLevelTap(LevelButton& button);
  void refuse(DisplayObject& locked, float restX, float shakeWidth, std::string_view textKey);
  LevelButton& substituteLevelToTap(int chapter) const;
  void freezeDecorations();

  // ---- Into the game (levelStart.cpp)
  void startLevel(LevelButton& button, StartedBy by);
  void moveLastPlayedMark(LevelButton& button);
  void waitForPageToStop(PuzzleID puzzle, Ms giveUpAt);
  void exitToGame(PuzzleID puzzle);
  void handOver(int chapter);

  // ---- The other difficulty (difficultySwitch.cpp)
  void createPicker();
  void showPicker();
  void hidePicker();
  bool canSwitchDifficulty() const;
  void switchDifficulty();
  void rebuild();
  void showCompletionPopup();
  bool closeCompletionPopup();

  // These last for the visit. The picker and the popup stand on the stage, above the cover.
  LevelsBackground* background_ = nullptr;
  LevelsBackground* cover_ = nullptr;
  Ref<DifficultyPicker> picker_;
  Ref<GenericPopup> popup_;

  // These are made by every build, within `content_`.
  Group* content_ = nullptr;
  std::optional<LevelProgress> progress_;
  ScrollablePage* pager_ = nullptr;
  std::vector<CastlePage*> pages_;
  DisplayObject* lastPlayedMark_ = nullptr;
  ChapterTitle* title_ = nullptr;
  ToastMessage* toast_ = nullptr;
  std::size_t notesPlayed_ = 0;

  Handle switchPoll_;
  bool enabled_ = false;
  bool shown_ = false;
  bool pickerDisabled_ = false;
  bool difficultySwitched_ = false;
};

}  // namespace wz
