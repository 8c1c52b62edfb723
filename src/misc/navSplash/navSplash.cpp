/*
 * Waits briefly on white, plays the film over a touchable cover, and then hands over to the
 * navigation. The film's end, a failure, a touch and, on Android, a time limit each lead to
 * `finishSplash`, some through a short wait or a fallback card. These routes can overlap, so a
 * flag there lets only the first one through.
 */
#include "misc/navSplash/navSplash.h"

#include <utility>

#include "foundation/common.h"
#include "foundation/common/debugLog.h"
#include "foundation/common/listeners.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"
#include "navigation/navigation.h"
#include "runtime/display/shapes.h"
#include "runtime/media/videoView.h"

namespace wz {
namespace {

constexpr Ms kWaitBeforeVideo = 600ms;
constexpr Ms kLongestOnAndroid = 5100ms;
constexpr Ms kWaitAfterVideo = 120ms;
constexpr Ms kSkipFade = 360ms;
constexpr Ms kEndFade = 100ms;
constexpr Ms kFallbackTime = 1700ms;
constexpr Ms kFallbackTimeInSimulator = 50ms;
constexpr float kBackdropSpare = 4;
constexpr float kAndroidUprightSpare = 300;

struct SplashFilm {
  const char* file;
  Vec2 size;
  float scale;
};

// On Android the film fills the height of a landscape screen: 720 high gives 720 / 480 = 1.5. An
// upright one is overfilled in width: 660 wide gives (660 + 300) / 640 = 1.5, so the film is 960
// wide and its sides are cut off. A square screen counts as upright.
SplashFilm filmFor(Platform platform, const ScreenMetrics& screen) {
  const bool landscape = screen.screenW > screen.screenH;
  if (platform == Platform::android) {
    return {"splash_640x480.mp4",
            {640, 480},
            landscape ? screen.screenH / 480 : (screen.screenW + kAndroidUprightSpare) / 640};
  }
  // An upright window shows the film at its own size, which fits the content area.
  return {"splash.mp4", {1920, 1080}, landscape ? screen.screenH / 1080 : 1};
}

Rect& addWhiteSheet(NavScene& scene, float spare = 0) {
  auto& sheet = scene.add<Rect>(scene.common().screen.screenW + spare, scene.common().screen.screenH + spare);
  sheet.setPosition(halfW, halfH);
  return sheet;
}

}  // namespace

NavSplash::NavSplash(Spawn spawn, const SceneSetup& setup)
    : NavScene(spawn, setup), backdrop_(addWhiteSheet(*this, kBackdropSpare)) {}

void NavSplash::onDidShow() {
  startTimer(backdrop_, kWaitBeforeVideo, [this] { startSplashVideo(); });
}

void NavSplash::startSplashVideo() {
  // First, so that the film lies over it. The film takes no touches.
  createSkipCover();

  const Platform platform = runtime().device().platform;
  const SplashFilm film = filmFor(platform, common().screen);
  video_ = add<VideoView>(film.size);
  video_->setPosition(halfW, halfH);
  video_->setScale(film.scale);
  video_->load(miscDir + "navSplash/" + film.file);
  video_->onVideo([this](VideoEvent event) { onSplashVideoEvent(event); });
  video_->play();
  if (platform == Platform::android) startTimer(backdrop_, kLongestOnAndroid, [this] { endSplashVideo(); });
}

void NavSplash::createSkipCover() {
  skipCover_ = addWhiteSheet(*this);
  skipCover_->setHitTestable(true);
  // The choice is made after the fade, not at the touch, because the film may have failed or ended
  // meanwhile. With no film left there is nothing to stop, and the handover follows at once.
  skipCover_->onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began)
      fadeSkipCover(kSkipFade, [this] { video_ ? endSplashVideo() : finishSplash(); });
    return true;
  });
}

void NavSplash::fadeSkipCover(Ms time, Callback then) {
  // Before the fade, so that a second touch cannot start it again.
  removeTouchTapListener(skipCover_);
  gradualAlpha({.obj = skipCover_, .v1 = 0, .dur = time, .func = std::move(then)});
}

void NavSplash::onSplashVideoEvent(VideoEvent event) {
  if (event == VideoEvent::failed) {
    mOut(*this, "errorCode");
    // Also cancels Android's time limit, which would otherwise still run behind the fallback card.
    stopSplashVideo();
    createFallbackCard();
  } else if (event == VideoEvent::ended) {
    // The fade takes 100ms and the wait in `endSplashVideo` 120ms, so the cover is gone before the
    // handover.
    fadeSkipCover(kEndFade);
    endSplashVideo();
  }
}

void NavSplash::createFallbackCard() {
  const Ms time = runtime().device().isSimulator ? kFallbackTimeInSimulator : kFallbackTime;
  // The timer belongs to the new sheet and not to `backdrop_`, so `stopSplashVideo` does not
  // cancel it.
  startTimer(addWhiteSheet(*this), time, [this] { finishSplash(); });
}

void NavSplash::stopSplashVideo() {
  cleanTimers(backdrop_);
  if (video_) video_->remove();
}

void NavSplash::endSplashVideo() {
  stopSplashVideo();
  waitTrans({.obj = backdrop_, .del = kWaitAfterVideo, .func = [this] { finishSplash(); }});
}

void NavSplash::finishSplash() {
  if (!std::exchange(handedOver_, true)) navigation().splashVideoEnded();
}

}  // namespace wz
