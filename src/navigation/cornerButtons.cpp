/*
 * Runs the two corner buttons, whose look and place setUpFor resets for each scene. In menus a tap
 * on the back button calls onBack. In a game leaving takes two steps: armLevelExit starts a pulse,
 * and a touch during it calls exitLevelNow, which calls onExitLevel after a short animation.
 * Neither class sets `enabled` to true itself, so the owner has to do that before the buttons
 * respond.
 */
#include "navigation/cornerButtons.h"

#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/screenMetrics.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "game/armedPulse.h"
#include "runtime/display/image.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

struct IconArt {
  const char* file;
  float scale = 1;
};

// In the order of BackIcon.
constexpr IconArt kBackIcons[] = {
    {"icon-back.png"}, {"icon-home.png"}, {"icon-home-no-circle.png", 0.9f}, {"icon-char.png"}};

constexpr float kToCentre = kCornerButtonSize / 2;
// Two screens have a title bar, within which the button sits higher.
constexpr float kGapOnParents = -5;
constexpr float kGapWithoutCircle = -34;

constexpr Ms kFadeTime = 100ms;
constexpr Ms kExitScaleTime = 60ms;

}  // namespace

BackButton::BackButton(Spawn spawn, Def def) : Group(spawn), def_(std::move(def)) {
  // All the icons are created once and stay loaded; show then makes one of them visible.
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    icons_[i] = &add<Image>(navImgDir + kBackIcons[i].file);
    icons_[i]->setScale(kBackIcons[i].scale);
  }
  setVisible(false);
  loadSounds(*this, soundsCommonDir, {{"home_back"}, {"tick3"}});
  onTouch([this](const TouchEvent& event) { return touch(event); });
  onTap([this](const TapEvent&) {
    if (!enabled) return false;
    def_.onBack();
    return true;
  });
}

void BackButton::setUpFor(SceneId scene) {
  cancelTrans(*this, alphaTransIndex);
  // A pulse cut off by a scene change would leave the button at some odd scale, so the scale is
  // reset, and the flag is cleared with it.
  if (std::exchange(inTimer_, false)) {
    cancelTrans(*this, scTransIndex);
    setScale(1);
  }
  inGame_ = scene == SceneId::game;
  exitingGame_ = false;
  setAlpha(inGame_ ? kIconAlphaForGame : 1);
  setBackIconX();
  // This has to come before the switch, because show moves the button again for the icon without a
  // circle.
  placeBelowTop(scene == SceneId::parents ? kGapOnParents : kCornerButtonMargin);

  switch (scene) {
    case SceneId::splash:
    case SceneId::home:
      return setVisible(false);
    case SceneId::characters:
    case SceneId::settings:
    case SceneId::parents:
      return show(BackIcon::home);
    case SceneId::moreApps:
      return show(BackIcon::homeNoCircle);
    case SceneId::game:
      return show(BackIcon::arrow);
    case SceneId::levels:
      return;  // shows the button itself, once it is ready
  }
}

void BackButton::show(BackIcon icon) {
  icon_ = icon;
  setVisible(true);
  // The enum value serves as the index, so BackIcon and kBackIcons must keep the same order.
  for (std::size_t i = 0; i < icons_.size(); ++i) icons_[i]->setVisible(i == static_cast<std::size_t>(icon));
  if (icon == BackIcon::homeNoCircle) placeBelowTop(kGapWithoutCircle);
}

void BackButton::setBackIconX() {
  setX(ScreenMetrics(runtime().screen()).leftEdge + kToCentre + kCornerButtonMargin + def_.inset);
}

void BackButton::placeBelowTop(float gap) {
  setY(ScreenMetrics(runtime().screen()).topEdge + kToCentre + gap);
  skipInterpolation();
}

void BackButton::fadeTo(float alpha) {
  if (!inTimer_) gradualAlpha({.obj = *this, .v1 = alpha, .dur = kFadeTime});
}

void BackButton::playBackSound() { playSound(*this, "home_back"); }

// In a game the touch goes on to whatever lies under the button.
bool BackButton::touch(const TouchEvent& event) {
  // A release is handled before `enabled` is looked at, so a button disabled while held still gets
  // its release feedback.
  if (event.isOver() && runtime().input().hasFocus(*this)) {
    touchFeedbackRelease(event);
    return true;
  }
  if (!enabled) return false;
  if (event.phase == TouchPhase::began) {
    if (!inGame_) touchFeedbackPress(event);
    // The exit starts when the finger lands, not on the tap. exitLevelNow clears `enabled`, so the
    // tap that ends the same touch does not call onBack as well.
    if (inTimer_) exitLevelNow();
  }
  return !inGame_;
}

void BackButton::armLevelExit() {
  // A second call must not restart a running pulse, nor begin one while the level is being left.
  if (inTimer_ || exitingGame_) return;
  cancelAllTrans(*this);
  playSound(*this, "tick3");
  inTimer_ = true;
  // If the pulse runs out untouched, the flag falls and the next tap has to arm the exit again.
  startArmedPulse(*this, [this] { inTimer_ = false; });
}

void BackButton::exitLevelNow() {
  inTimer_ = false;
  enabled = false;
  // Stays set until setUpFor prepares the next scene, which keeps armLevelExit from acting in
  // between.
  exitingGame_ = true;
  playBackSound();
  // The pulse may have stopped at any size, so the button first returns to scale 1 in 60 ms, and
  // then the level is left.
  scaleObj({.obj = *this, .sc = 1, .dur = kExitScaleTime, .func = def_.onExitLevel});
}

NextButton::NextButton(Spawn spawn, Def def) : Group(spawn) {
  // The back arrow, mirrored to point right.
  add<Image>(navImgDir + "icon-back.png").setXScale(-1);
  const ScreenMetrics screen(runtime().screen());
  setPosition(screen.rightEdge - kToCentre - kCornerButtonMargin - def.inset,
              screen.topEdge + kToCentre + kCornerButtonMargin);
  setVisible(false);
  addTouchFeedback(*this, {.disableTouchesBelow = true, .beganCondition = [this] { return enabled; }});
  onTap([this, onNext = std::move(def.onNext)](const TapEvent&) {
    if (!enabled) return false;
    onNext();
    return true;
  });
}

void NextButton::setUpFor(SceneId scene) {
  // Ends a blink that is still under way, and the next line restores the scale it may have left.
  cancelAllTrans(*this);
  setScale(1);
  setVisible(scene == SceneId::characters);
}

void NextButton::blink() {
  if (runtime().input().hasFocus(*this) || transActive(*this, scTransIndex)) return;
  touchFeedbackPress(*this, {.pressReleaseTogether = true});
}

}  // namespace wz
