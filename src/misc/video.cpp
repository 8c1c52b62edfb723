/*
 * Loads a video while it is out of sight and, once asked to play, polls until it is ready, then
 * moves it into place. One event listener serves first the loading and then the end of the film.
 * `myTimer_` holds either the polling or the delayed report, so cancelling it stops whichever is
 * pending.
 */
#include "misc/video.h"

#include <utility>

#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"

namespace wz {
namespace {

constexpr float kOutOfSightY = -10000;
constexpr Ms kFadeInTime = 200ms;
constexpr Ms kPollPeriod = 5ms;
// Together with the period this gives up after about 80 * 5ms = 400ms.
constexpr int kMostPolls = 80;

template <class T>
void fillIn(T& option, const T& usual) {
  // Only an option that is unset takes the usual value. A `loopForever` of false counts as set, so
  // it can overrule a true in the `Def`.
  if (!option) option = usual;
}

}  // namespace

VideoPlayer::VideoPlayer(Spawn spawn, Def def) : VideoView(spawn, {def.w, def.h}), def_(std::move(def)) {
  setPosition(def_.x, kOutOfSightY);
  loadVideo();
}

void VideoPlayer::loadVideo() {
  loadStarted_ = true;
  isLoaded_ = false;
  load(def_.file, def_.isRemote ? VideoSource::remote : VideoSource::resources);
  onVideo([this](VideoEvent event) {
    if (event == VideoEvent::ended) return;
    // Cleared before the callbacks, so that a listener set from within them stays.
    onVideo({});
    if (event == VideoEvent::failed) {
      loadStarted_ = false;
      if (def_.onFail) def_.onFail();
    } else {
      isLoaded_ = true;
      if (def_.onLoad) def_.onLoad();
    }
  });
}

void VideoPlayer::startPlay(VideoPlayOptions options) {
  fillIn(options.onPlay, def_.play.onPlay);
  fillIn(options.onPlayDelay, def_.play.onPlayDelay);
  fillIn(options.onEndPlay, def_.play.onEndPlay);
  fillIn(options.loopForever, def_.play.loopForever);

  if (!loadStarted_) loadVideo();
  polls_ = 0;
  if (alpha() != 1) gradualAlpha({.obj = this, .v1 = 1, .dur = kFadeInTime});
  // A repeated call restarts the wait with the new options instead of polling twice.
  myTimer_.cancel();
  myTimer_ = startRepeatingTimer(this, kPollPeriod, [this, options] { poll(options); });
}

void VideoPlayer::poll(const VideoPlayOptions& options) {
  if (isLoaded_) return beginPlaying(options);
  if (++polls_ < kMostPolls) return;
  cancelVideo();
  if (options.onPlayDelay) options.onPlayDelay(false);
}

void VideoPlayer::beginPlaying(const VideoPlayOptions& options) {
  setY(def_.y);
  skipInterpolation();
  play();
  myTimer_.cancel();
  if (options.onPlayDelay) {
    myTimer_ = startTimer(this, def_.simulatedLoadTime, [options] { options.onPlayDelay(true); });
  }
  onVideo([this, options](VideoEvent event) {
    if (event != VideoEvent::ended) return;
    onVideo({});
    // Every round goes through `startPlay` again, so `onPlay` and `onPlayDelay` are called anew
    // each time.
    if (options.loopForever.value_or(false)) {
      seekToStart();
      startPlay(options);
    } else if (options.onEndPlay) {
      options.onEndPlay();
    }
  });
  // Last, since it may cancel all of the above.
  if (options.onPlay) options.onPlay();
}

void VideoPlayer::cancelVideo(bool keepPlaying) {
  loadStarted_ = isLoaded_;
  onVideo({});
  myTimer_.cancel();
  if (!keepPlaying) pause();
}

void VideoPlayer::destroyVideo() {
  cancelVideo();
  remove();
}

}  // namespace wz
