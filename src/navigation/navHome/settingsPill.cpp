/*
 * Shows a button whose strip unrolls to the player's name and later rolls up again. show starts
 * the fade, the unrolling and the timer for the collapse; both strip motions go through moveStrip,
 * whose end calls listen to attach the touch handling. large_ tells which state the pill is in or
 * heading for, and so how long a tap waits before onLeave.
 */
#include "navigation/navHome/settingsPill.h"

#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "navigation/menuSheets.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kNameSize = 58, kNameGap = 5;
constexpr float kLongestStrip = 850;
constexpr float kOverlap = 2;  // of the middle over each cap, so that no seam shows
constexpr float kLargePressScale = 1.05f, kSmallPressScale = 1.2f;

constexpr Ms kFadeInDelay = 200ms, kFadeInTime = 260ms;
constexpr Ms kCollapseAfter = 2500ms;
constexpr Ms kStripTime = 500ms;
constexpr Ms kNameFadeOutTime = 50ms, kStripFadeDelay = 300ms, kStripFadeTime = 200ms;
constexpr Ms kLeaveAfterLarge = 540ms, kLeaveAfterSmall = 300ms;

}  // namespace

SettingsPill::SettingsPill(Spawn spawn, Def def)
    : Group(spawn),
      def_(std::move(def)),
      strip_(add<Group>()),
      leftCap_(navHome_sp.createSingleObj(strip_, "rect_edge")),
      middle_(navHome_sp.createSingleObj(strip_, "white_rect")),
      button_(navHome_sp.createSingleObj(*this, "settings_button")) {
  DisplayObject& rightCap = navHome_sp.createSingleObj(strip_, "rect_edge");
  rightCap.setXScale(-1);
  middle_.toFront();
  middle_.setX(kOverlap);
  // The middle starts only 2 wide, covering 0 to 2, so next to nothing shows between the caps.
  middle_.setXScale(kOverlap / middle_.width());

  Text& name = strip_.add<Text>({.text = def_.playerName, .font = "Arial", .size = kNameSize, .color = Color::grey(0)});
  name.setX(-button_.width() / 2 - kNameGap);
  name.setAlpha(0);
  // name.x() is negative, so the name gets what the button leaves free. With a button 120 wide it
  // ends at -65 and may be 785 wide, reaching -850 at most.
  name_ = &fitText(name, {.width = kLongestStrip + name.x()});

  // With the anchor on the right edge, a part grows leftwards when it is stretched. The mirrored
  // right cap extends to the right of the origin instead.
  for (const auto& part : strip_.children()) part->setAnchorX(1);
  setAlpha(0);
}

void SettingsPill::show() {
  gradualAlpha({.obj = this, .v1 = 1, .dur = kFadeInTime, .del = kFadeInDelay});
  waitTrans({.obj = this, .del = kCollapseAfter, .func = [this] { collapsePill(); }});
  // The strip sets out when the fade is done, at 460 ms, and arrives at 960, well before the
  // collapse at 2500.
  expandPill(kFadeInDelay + kFadeInTime);
}

void SettingsPill::expandPill(Ms delay) {
  // The name waits longer than the strip, 782 ms for a delay of 460, so that there is already some
  // strip beneath it.
  gradualAlpha({.obj = name_, .v1 = 1, .dur = kStripTime, .del = delay * 17 / 10});
  moveStrip(name_->x() - name_->width(), delay, kLargePressScale);
}

void SettingsPill::collapsePill() {
  large_ = false;
  removeTouchTapListener(this);
  gradualAlpha({.obj = name_, .v1 = 0, .dur = kNameFadeOutTime});
  // The fade ends with the strip's motion, at 300 + 200 = 500 ms.
  gradualAlpha({.obj = strip_, .v1 = 0, .dur = kStripFadeTime, .del = kStripFadeDelay});
  moveStrip(0, 0ms, kSmallPressScale);
  // A finger that is holding it will not be heard to let go.
  scaleObj({.obj = this, .sc = 1, .dur = kStripTime, .ease = Ease::outCirc});
}

void SettingsPill::moveStrip(float leftEnd, Ms delay, float pressedScale) {
  moveXY({.obj = leftCap_, .x = leftEnd, .dur = kStripTime, .del = delay, .ease = Ease::outCirc});
  // For a left end of -400 the middle becomes 404 wide. Its right edge stays at 2 and its left one
  // comes to -402, which overlaps each cap by 2.
  scaleObj({.obj = middle_,
            .xSc = (2 * kOverlap - leftEnd) / middle_.width(),
            .dur = kStripTime,
            .del = delay,
            .ease = Ease::outCirc,
            .func = [this, pressedScale] { listen(pressedScale); }});
}

void SettingsPill::listen(float pressedScale) {
  // A strip that arrives while its owner is disabled gets no listener, and nothing retries until
  // the strip moves again. The owner must therefore be enabled before the unrolling ends.
  if (!def_.isEnabled()) return;
  addTouchFeedback(*this, {.sc = pressedScale, .disableTouchesBelow = true, .beganCondition = def_.isEnabled});
  onTap([this](const TapEvent&) {
    if (def_.isEnabled()) tap();
    return true;
  });
}

void SettingsPill::tap() {
  waitTrans({.obj = this, .del = large_ ? kLeaveAfterLarge : kLeaveAfterSmall, .func = def_.onLeave});
  // Has to precede collapsePill, so that the owner can be disabled by the time the strip arrives
  // and listen is called.
  def_.onChosen();
  if (large_) collapsePill();
}

void SettingsPill::stopAnims() {
  // Cancelling comes first, since collapsePill starts new transitions on this same object. It also
  // drops the pending collapse and a waiting onLeave.
  cancelAllTrans(this);
  setScale(1);
  if (large_) collapsePill();
}

}  // namespace wz
