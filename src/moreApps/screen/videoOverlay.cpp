/*
 * Plays a remote video in a window over a darkened screen. The constructor builds the parts from
 * back to front, starts loading the video and runs the opening animation. Loading ends in onLoad,
 * which starts playback, or in onVideoFailed, which closes the window and reports the failure. The
 * close button's tap and a failure both go through close, and closeButton_ doubles as the sign
 * that the overlay is still open.
 */
#include "moreApps/screen/videoOverlay.h"

#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/listeners.h"
#include "foundation/common/loops.h"
#include "foundation/common/screenMetrics.h"
#include "foundation/common/touchFeedback.h"
#include "misc/video.h"
#include "moreApps/screen/palette.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

struct OverlayLayout {
  float windowScale;
  Vec2 videoSize;
};

// The video is not a child of the window, so it does not follow the window's scale and has its own
// size for each layout. Both sizes are 16:9.
constexpr OverlayLayout kLandscape{1.15f, {1472, 828}};
constexpr OverlayLayout kUpright{0.87f, {1120, 630}};

constexpr Vec2 kCentre{halfW, halfH};
constexpr Vec2 kWindowSize{1700, 1000};
constexpr float kShrunkShare = 0.95f;
constexpr float kVeilAlpha = 0.83f;
constexpr float kCrossSize = 90, kCloseRadius = 117, kCloseInset = 127;
constexpr float kCloseScale = 0.7f, kClosePressedScale = 1.1f;
constexpr float kSpinnerSize = 70, kSpinnerRadius = 10;
constexpr Color kSpinnerColor{0.29f, 0.87f, 0.768f};

// A square screen counts as upright.
const OverlayLayout& layoutFor(const Screen& screen) {
  return screen.visible.width() > screen.visible.height() ? kLandscape : kUpright;
}

}  // namespace

VideoOverlay::VideoOverlay(Spawn spawn, const std::string& address, Callback onFail)
    : Group(spawn),
      windowScale_(layoutFor(runtime().screen()).windowScale),
      veil_(addCurtain(*this, kInk)),
      window_(add<Image>(moreAppsImgDir + "rounded_window.png", kWindowSize)),
      onFail_(std::move(onFail)) {
  window_.setPosition(kCentre);
  createCloseButton();
  createSpinner();
  const Vec2 size = layoutFor(runtime().screen()).videoSize;
  video_ = add<VideoPlayer>({.x = halfW,
                             .y = halfH,
                             .w = size.x,
                             .h = size.y,
                             .file = address,
                             .isRemote = true,
                             .onLoad = [this] { onLoad(); },
                             .onFail = [this] { onVideoFailed(); },
                             .play = {.loopForever = true}});
  open();
}

void VideoOverlay::createCloseButton() {
  auto& button = add<Group>();
  makeTouchArea(button.add<Circle>(kCloseRadius));
  button.add<Image>(moreAppsImgDir + "close.png", kCrossSize, kCrossSize).setFillColor(kInk);
  button.setScale(kCloseScale);
  // The button is not a child of the window either, so its offset is scaled by hand. It sits 127
  // unscaled units in from the right and top edges: in landscape (723, -373) * 1.15, about (831,
  // -429) from the centre.
  button.setPosition(kCentre + Vec2{kWindowSize.x / 2 - kCloseInset, kCloseInset - kWindowSize.y / 2} * windowScale_);
  addTouchFeedback(button, {.sc = kClosePressedScale, .normalSc = kCloseScale});
  button.onTap([this](const TapEvent&) { return close(); });
  closeButton_ = button;
}

void VideoOverlay::createSpinner() {
  spinner_ = add<RoundedRect>(kSpinnerSize, kSpinnerSize, kSpinnerRadius);
  spinner_->setPosition(kCentre);
  spinner_->setFillColor(kSpinnerColor);
  rotateInfinitely({.obj = spinner_, .dur = 1500ms, .dir = TurnDir::incr});
}

void VideoOverlay::open() {
  // Sets the alpha of the button, spinner and video together. It runs again when the veil has
  // faded in, by which time some of them may be gone, hence the test of each reference.
  const auto setContentAlpha = [this](float alpha) {
    for (const Ref<DisplayObject>& part : {closeButton_, spinner_, Ref<DisplayObject>(video_)}) {
      if (part) part->setAlpha(alpha);
    }
  };
  setContentAlpha(0);
  window_.setAlpha(0);
  window_.setScale(kShrunkShare * windowScale_);
  scaleObj({.obj = window_, .sc = windowScale_, .dur = 200ms, .ease = Ease::outQuad});
  gradualAlpha({.obj = window_, .v1 = 1, .dur = 100ms});
  veil_.setAlpha(0);
  // The veil begins at alpha 0, so hit testing is switched on explicitly.
  veil_.setHitTestable(true);
  gradualAlpha({.obj = veil_, .v1 = kVeilAlpha, .dur = 200ms, .func = [setContentAlpha] { setContentAlpha(1); }});
}

void VideoOverlay::onLoad() {
  // Stops the turning at once, but leaves the spinner in place for another second. The video was
  // added after it and is drawn over it.
  cancelAllTrans(spinner_);
  waitTrans({.obj = spinner_, .del = 1000ms, .func = [this] { spinner_->remove(); }});
  video_->startPlay();
}

void VideoOverlay::onVideoFailed() {
  // A failure that arrives when the overlay is already closing is not reported, since close then
  // answers false.
  if (close() && onFail_) onFail_();
}

void VideoOverlay::destroyVideo() {
  if (video_) video_->destroyVideo();
}

bool VideoOverlay::close() {
  // Removing the button further down clears this reference, so a second call ends here and the
  // closing animation runs once.
  if (!closeButton_) return false;
  destroyVideo();
  closeButton_->remove();
  if (spinner_) spinner_->remove();
  // The window shrinks for 150 ms and fades during the last 70 of them. The veil takes 160 ms, and
  // after 50 more the overlay removes itself, about 210 ms after the call.
  scaleObj({.obj = window_, .sc = kShrunkShare * windowScale_, .dur = 150ms, .ease = Ease::outQuad});
  gradualAlpha({.obj = window_, .v1 = 0, .dur = 70ms, .del = 80ms});
  gradualAlpha({.obj = veil_, .v1 = 0, .dur = 160ms, .func = [this] {
                  waitTrans({.obj = this, .del = 50ms, .func = [this] { remove(); }});
                }});
  return true;
}

}  // namespace wz
