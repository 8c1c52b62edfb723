#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "misc/parentLock/parentLock.h"
#include "navigation/cornerButtons.h"
#include "navigation/navScene.h"
#include "runtime/scene/scenes.h"

namespace wz {

class BackgroundSong;
class MoreApps;
enum class SystemEvent;

// The one place that changes scenes. It also owns what outlives them (the corner buttons and the background song), the
// back key, the start-up and the exit.
//
// From a request until the new scene has entered, no touch reaches anything and both corner buttons are disabled. A
// request for the scene that was last asked for is ignored; one made during another's delay replaces it.
class Navigation : public Owner {
 public:
  Navigation(Common& common, Levels& levels, UserProfiles& profiles);
  ~Navigation();

  // Says which class is a scene: `T(Spawn, const SceneSetup&, Needs&...)`. The needs must outlive the navigation's use.
  template <class T, class... Needs>
  void addScene(SceneId id, Needs&... needs) {
    makers_[static_cast<std::size_t>(id)] = [&needs...](Group& parent, const SceneSetup& setup) -> NavScene& {
      return parent.add<T>(setup, needs...);
    };
  }

  // ---- Start-up and exit (startAndExit.cpp)

  // Shows the splash, which calls `splashVideoEnded` once.
  void start();
  void splashVideoEnded();
  // For tools: all of the start-up but its scenes. Ask for one next.
  void startWithoutScene();
  void doExitApp();

  // ---- Requests

  void onGoToParents();
  void onGoToSettings();
  void onGoToCharacters(Ms del = 0ms);
  void loadMoreAppsScene();
  void backToHome(Ms del = 0ms);
  // From the levels screen, starts the chapter at the player's `puzzleLastPlayed`. From a finished game, goes to the
  // levels screen, which starts that chapter by itself.
  void onLoadGame(int chapterNum);
  void finishAllChapters();
  void onExitLevel();

  // During a change, the scene that is coming. Null before the first.
  NavScene* currentScene() const;
  // The scene asked for last, which may still be waiting out its delay.
  std::optional<SceneId> getCurrLevelName() const { return lastRequested_; }
  // The chapter of the game that runs, or was asked for last.
  int activeChapterNum() const;
  // Set when the very last chapter is finished, until the levels screen has dealt with it.
  bool lastTimeInGameAChapterFinished = false;

  // ---- The corner buttons and the song. Before the start-up and after the exit these do nothing.

  void backButtonAlpha(float alpha = 1);
  void backButtonSetVisible(bool visible, BackIcon icon = BackIcon::arrow);
  void enableBackButton(bool enabled);
  void enableNextButton(bool enabled);
  void blinkNextButton();
  void playMainSongInChamber();

  const BackButton* backButton() const { return backButton_.get(); }
  const NextButton* nextButton() const { return nextButton_.get(); }

  // For whichever screen has something to guard.
  ParentLock parentLock;
  // The catalogue of the maker's apps, and its icon.
  MoreApps& moreApps() const { return *moreApps_; }

  // ---- The device

  // How far what must be seen keeps from the screen's sides, on a screen with a notch.
  const float leftCurtainW;
  // Whether the device has system bars that the game hides.
  const bool willHideNavigationBar;
  void hideNavigationBar() const;
  // How much wider the visible area became when those bars went.
  float getResizeExtra() const { return resizeExtra_.value_or(0); }

 private:
  friend class NavScene;

  using SceneMaker = std::function<NavScene&(Group& parent, const SceneSetup& setup)>;

  struct SceneRequest {
    SceneId id;
    SceneEffect effect = SceneEffect::fade;
    Ms dur = 430ms;
    Ms del = 0ms;
    SceneParams params = {};
  };

  void requestScene(const SceneRequest& request);
  void changeScene(const SceneRequest& request);
  void goToLevels(const SceneParams& params = {});
  void blockInput();
  bool isCurrent(SceneId id) const;
  SceneEffect effectBetweenMenus() const;

  void onWillEnterScene(const NavScene& scene);
  void onEnterScene(const NavScene& scene);

  // The back action (backAction.cpp).
  bool onDeviceKey(const KeyEvent& event);
  void handleBack(bool fromDevice);
  void handleBackInMenu(NavScene& scene, bool fromDevice);
  void handleNext();

  void onSystemEvent(SystemEvent event);
  void onResize();
  void exitAppCleanUp();
  bool isOnAndroid() const;

  Common& common_;
  Levels& levels_;
  UserProfiles& profiles_;
  std::unique_ptr<MoreApps> moreApps_;
  std::array<SceneMaker, kSceneNames.size()> makers_;

  std::optional<SceneId> lastRequested_;
  std::optional<int> activeChapterNum_;
  Ref<DisplayObject> touchBlocker_;  // also holds the change that waits out its delay
  Ref<BackButton> backButton_;
  Ref<NextButton> nextButton_;
  Ref<BackgroundSong> song_;
  std::optional<float> resizeExtra_;
  bool profilesLoaded_ = false;
};

}  // namespace wz
