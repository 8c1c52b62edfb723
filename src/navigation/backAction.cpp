/*
 * Decides what going back means in the current scene, for both the device's key and the on-screen
 * button. onDeviceKey passes its presses to handleBack, which deals with the splash and the game
 * itself and leaves the other scenes to handleBackInMenu. There the scene's own backFunction is
 * asked first, and the default step follows when it answers false.
 */
#include "foundation/common.h"
#include "navigation/navigation.h"

namespace wz {
namespace {

constexpr Ms kDelayToHome = 250ms;
constexpr Ms kDelayToCharacters = 200ms;

}  // namespace

bool Navigation::onDeviceKey(const KeyEvent& event) {
  const Settings& settings = common_.settings;
  const bool deleteGoesBack = settings.getStoreAndPlatform().platform == Platform::macos || settings.manualAppStore;
  if (event.key == Key::back || (event.key == Key::deleteBack && deleteGoesBack)) handleBack(true);
  // A delete press may have gone back and is still answered with false.
  return event.key == Key::back;
}

void Navigation::handleBack(bool fromDevice) {
  NavScene* scene = currentScene();
  if (!scene) return;
  // Until the splash is gone, even while the home screen fades in over it, the key leaves the app.
  const auto* leaving = static_cast<const NavScene*>(common_.runtime.scenes().leaving());
  if (scene->id() == SceneId::splash || (leaving && leaving->id() == SceneId::splash)) {
    if (fromDevice) doExitApp();
  } else if (scene->id() != SceneId::game) {
    handleBackInMenu(*scene, fromDevice);
  } else if (backButton_->isUsable()) {
    // The key leaves the level at once, while a tap starts the pulse and needs a second touch to
    // confirm.
    fromDevice ? backButton_->exitLevelNow() : backButton_->armLevelExit();
  }
}

void Navigation::handleBackInMenu(NavScene& scene, bool fromDevice) {
  const bool usable = backButton_->isUsable();
  if (usable) backButton_->playBackSound();

  if (scene.id() == SceneId::levels) {
    if (!scene.backFunction(fromDevice)) onGoToCharacters(kDelayToCharacters);
  } else if (scene.id() == SceneId::home) {
    // The back button is hidden on the home screen, so isUsable would be false here and `enabled`
    // is tested alone.
    if (fromDevice && backButton_->enabled && !scene.backFunction(fromDevice) && isOnAndroid()) doExitApp();
  } else if (usable && !scene.backFunction(fromDevice)) {
    backToHome(kDelayToHome);
  }
}

void Navigation::handleNext() {
  if (!isCurrent(SceneId::characters)) return;
  backButton_->playBackSound();
  goToLevels();
}

}  // namespace wz
