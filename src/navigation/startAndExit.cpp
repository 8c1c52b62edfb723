/*
 * Brings the app up, answers system events while it runs and takes it down again. With or without
 * a splash, the start reaches `splashVideoEnded`, which makes the song and the corner buttons,
 * loads the profiles and requests the first scene. The app's own exit and the system's exit event
 * both end in `exitAppCleanUp`. That saves the profiles only if they were loaded, so an exit
 * during the splash leaves them alone.
 */
#include <algorithm>

#include "foundation/common.h"
#include "foundation/common/displayTree.h"
#include "foundation/sounds.h"
#include "levels/levels.h"
#include "moreApps/moreApps.h"
#include "navigation/backgroundSong.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/input/input.h"
#include "runtime/system/parse.h"

namespace wz {
namespace {

constexpr float kCurtainShareOfNotch = 0.85f;
constexpr double kFirstImmersiveAndroid = 4.4;

// Never so wide that it would cover part of the content area.
float curtainWidth(const ScreenMetrics& screen) {
  // With a notch of 40 the share is 34, but on a screen only 30 wider than `fullW` the result is
  // 30. A screen narrower than `fullW` gives 0, not a negative width.
  return std::min(screen.notchW * kCurtainShareOfNotch, std::max(0.f, screen.screenW - fullW));
}

bool hasImmersiveMode(const DeviceInfo& device) {
  // Three characters hold the major number and the first minor digit: "4.4.2" is read as 4.4,
  // which is just enough.
  const auto version = parseNumber<double>(device.platformVersion.substr(0, 3));
  return device.platform == Platform::android && version >= kFirstImmersiveAndroid;
}

}  // namespace

Navigation::Navigation(Common& common, Levels& levels, UserProfiles& profiles)
    : parentLock(common),
      leftCurtainW(curtainWidth(common.screen)),
      willHideNavigationBar(hasImmersiveMode(common.runtime.device())),
      common_(common),
      levels_(levels),
      profiles_(profiles),
      moreApps_(std::make_unique<MoreApps>(*this, common)) {
  common_.runtime.onSystem(*this, [this](SystemEvent event) { onSystemEvent(event); });
  common_.runtime.input().onKey(*this, [this](const KeyEvent& event) { return onDeviceKey(event); });
}

Navigation::~Navigation() = default;

void Navigation::start() {
  hideNavigationBar();
  if (common_.settings.showSplash) {
    requestScene({.id = SceneId::splash, .dur = 1ms});
  } else {
    splashVideoEnded();
  }
}

void Navigation::splashVideoEnded() {
  startWithoutScene();
  // A name that is unset or unknown falls back to the home screen.
  requestScene({sceneNamed(common_.settings.screenAfterSplash.value_or("")).value_or(SceneId::home)});
}

void Navigation::startWithoutScene() {
  Group& stage = common_.runtime.stage();
  initSounds(common_.runtime);
  // The song and the buttons must exist before the first menu enters, since `onWillEnterScene`
  // sets them up for it.
  song_ = stage.add<BackgroundSong>();
  backButton_ = stage.add<BackButton>(
      {.inset = leftCurtainW, .onBack = [this] { handleBack(false); }, .onExitLevel = [this] { onExitLevel(); }});
  nextButton_ = stage.add<NextButton>({.inset = leftCurtainW, .onNext = [this] { handleNext(); }});

  // The profiles are checked against the chapter index.
  levels_.initLevels(Difficulty::easy);
  levels_.initLevels(Difficulty::hard);
  profiles_.loadProfiles();
  profilesLoaded_ = true;
}

void Navigation::onSystemEvent(SystemEvent event) {
  switch (event) {
    case SystemEvent::exit:
      return exitAppCleanUp();
    case SystemEvent::resume:
      return hideNavigationBar();
    case SystemEvent::resize:
      return onResize();
    case SystemEvent::suspend:
      if (isOnAndroid() && currentScene()) currentScene()->removeInputText();
      return;
  }
}

void Navigation::hideNavigationBar() const {
  const DeviceInfo& device = common_.runtime.device();
  // The device may offer no such call even when its version qualifies, so that is tested too.
  if (willHideNavigationBar && device.enterImmersiveMode) device.enterImmersiveMode();
}

void Navigation::onResize() {
  if (!willHideNavigationBar) return;
  // Only the first resize is measured: if the width goes from 1280 to 1328, the extra stays 48.
  // Later ones would compare against a screen that is already widened, so they just place the back
  // icon again.
  if (!resizeExtra_) {
    const float widthBefore = common_.screen.screenW;
    common_.setScreenDims();
    resizeExtra_ = common_.screen.screenW - widthBefore;
  }
  if (backButton_) backButton_->setBackIconX();
}

void Navigation::doExitApp() {
  exitAppCleanUp();
  common_.runtime.requestExit();
}

void Navigation::exitAppCleanUp() {
  // `doExitApp` cleans up before it asks the runtime to exit, so an exit event that follows finds
  // the work done and returns here.
  if (expired()) return;
  // Ends the listening for keys and system events, and the serving of requests.
  expire();

  // The screens save as they hide, which the one on show will now never do.
  if (NavScene* scene = currentScene()) scene->removeInputText();
  if (profilesLoaded_) profiles_.saveProfiles();

  // The scenes go first, because they refer to the services that are taken down after them.
  common_.runtime.scenes().removeAll();
  moreApps_->destroy();
  destroySounds(common_.runtime);
  common_.destroyCommon();
  // These stand on the stage outside the scenes, so removing the scenes does not remove them.
  for (const Subject owned : std::initializer_list<Subject>{touchBlocker_, backButton_, nextButton_, song_}) {
    cleanUpDisplayObjects(owned);
  }
}

bool Navigation::isOnAndroid() const { return common_.settings.getStoreAndPlatform().platform == Platform::android; }

}  // namespace wz
