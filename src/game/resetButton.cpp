/*
 * Resets the level in two steps: a tap arms the button and makes it pulse, and a touch during the
 * pulse resets. When the character is trapped, the first touch is enough, and the button pulses
 * now and then to draw attention. inTimer_ holds the armed state, and the time of the last reset
 * keeps the tap that ends a touch from arming it again.
 */
#include "game/resetButton.h"

#include "foundation/common.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "game/armedPulse.h"
#include "level_engine/activeLevel.h"
#include "level_engine/gameContext.h"
#include "runtime/display/image.h"

namespace wz {
namespace {

constexpr float kNotchMargin = 30;
constexpr Ms kLevelFadeTime = 160ms;
constexpr Ms kPressTime = 60ms;
constexpr float kPressedScale = 0.9f;
// The touch that resets ends in a tap, which must not arm the button again.
constexpr Ms kDeafAfterReset = 800ms;

constexpr Ms kFirstTrappedPulse = 1500ms;
constexpr Ms kShortestTrappedPause = 8000ms;
constexpr Ms kLongestTrappedPause = 11000ms;

}  // namespace

// Counting the creation as a reset makes the button ignore taps for its first 800 ms.
ResetButton::ResetButton(Spawn spawn, GameContext& game) : Group(spawn), game_(game), lastResetTime_(runtime().now()) {
  const ScreenMetrics& screen = game.common().screen;
  constexpr float inset = kCornerButtonMargin + kCornerButtonSize / 2;
  add<Image>(navImgDir + "icon-reset.png");
  setPosition(screen.rightEdge - inset - (screen.notchW > 0 ? kNotchMargin : 0), screen.topEdge + inset);
  setAlpha(kIconAlphaForGame);
  loadSounds(*this, soundsCommonDir, {{"home_back"}, {"tick3"}});

  onTap([this](const TapEvent&) { return tap(); });
  onTouch([this](const TouchEvent& event) {
    // Reacts as the finger lands, ahead of the tap that follows when it lifts.
    const bool wanted = inTimer_ || game_.commonLevel().getTrapped();
    if (event.phase == TouchPhase::began && enabled_ && wanted) resetByTouch();
    return false;
  });
}

void ResetButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  disarm(kLevelFadeTime);
  setScale(1);
}

void ResetButton::disarm(Ms fadeTime) {
  inTimer_ = false;
  // Clears the old transitions before the fade is added, or the fade would go with them.
  cancelAllTrans(*this);
  gradualAlpha({.obj = *this, .v1 = enabled_ ? kIconAlphaForGame : 0, .dur = fadeTime});
}

bool ResetButton::hasJustReset() const { return runtime().now() - lastResetTime_ <= kDeafAfterReset; }

bool ResetButton::tap() {
  if (enabled_ && !inTimer_ && !hasJustReset()) {
    playSound(*this, "tick3");
    pulse();
  }
  return true;
}

void ResetButton::pulse() {
  cancelAllTrans(*this);
  inTimer_ = true;
  // If the pulse runs out without a touch, the button is no longer armed.
  startArmedPulse(*this, [this] { inTimer_ = false; });
}

void ResetButton::startTrappedPulses() { pulseAfter(kFirstTrappedPulse, true); }

void ResetButton::pulseAfter(Ms delay, bool restart) {
  waitTrans({.obj = *this, .del = delay, .func = [this, restart] {
               // The first pulse may restart one that is running; later ones leave an armed button
               // alone.
               if (enabled_ && (restart || !inTimer_) && !hasJustReset()) pulse();
               // Set after pulse(), which cancels the button's transitions. The chain goes on even
               // when a pulse was left out.
               pulseAfter(randRange(runtime().random(), kShortestTrappedPause, kLongestTrappedPause), false);
             }});
}

void ResetButton::beginReset() {
  lastResetTime_ = runtime().now();
  disarm(kPressTime);
}

void ResetButton::resetAtOnce() {
  beginReset();
  // A pulse that was cut short may have left the button at another size.
  setScale(1);
  game_.activeLevel().resetActiveLevel(true);
}

void ResetButton::resetByTouch() {
  // Read before beginReset(), which clears it.
  const bool wasPulsing = inTimer_;
  beginReset();
  playSound(*this, "home_back");
  const auto release = [this] {
    scaleObj({.obj = *this, .sc = 1, .dur = kPressTime, .func = [this] { game_.activeLevel().resetActiveLevel(); }});
  };
  // A pulsing button skips the press and just returns to full size. Either way the level is reset
  // when that last movement ends, after 60 or 120 ms.
  if (wasPulsing) return release();
  scaleObj({.obj = *this, .sc = kPressedScale, .dur = kPressTime, .func = release});
}

}  // namespace wz
