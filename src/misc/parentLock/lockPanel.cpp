/*
 * Shows six different digits, names one of them in words, and reports whether it was held down for
 * `kHoldTime`. A touch on a digit goes to `beginPress`, which starts either the hold or, for a
 * wrong digit, a shake. The end of the hold, the end of the shake and the ways out all meet in
 * `close`, which fades the panel and then lets `giveAnswer` call back and remove it. The flags
 * `pressed_`, `heldLongEnough_` and `exitTaken_` carry the outcome from the touches to the answer.
 */
#include "misc/parentLock/lockPanel.h"

#include <array>
#include <string>
#include <utility>

#include "foundation/common.h"
#include "foundation/common/debugLog.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/loops.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "runtime/input/input.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr std::array<Vec2, 6> kSlots{{{-337, 75}, {-5, 75}, {327, 75}, {-337, 297}, {-5, 297}, {327, 297}}};
constexpr float kCurtainAlpha = 0.7f;
constexpr float kOutsideMargin = 80;  // a touch this near the panel is a slip, not a wish to leave

constexpr float kTitleY = -345, kTitleSize = 73;
constexpr Vec2 kTitleBox{1140, 170};
constexpr float kInstructionY = -155, kInstructionSize = 61;
constexpr Vec2 kInstructionBox{1060, 200};

constexpr Vec2 kExitPlace{480, -500};
constexpr float kExitTouchScale = 2.2f;
constexpr float kCircleScale = 1.02f;
constexpr float kHeldCircleScale = 1.7f;
constexpr float kShakeReach = 7;
constexpr int kShakeLegs = 6;

std::string lockImage(std::string_view name) { return (miscDir + "parentLock/parentLock_").append(name) + ".png"; }

}  // namespace

LockPanel::LockPanel(Spawn spawn, Common& common, std::function<void(bool)> returnFunc)
    : Group(spawn), returnFunc_(std::move(returnFunc)) {
  setPosition(parent()->contentToLocal({halfW, halfH}));

  // The first six of the shuffled nine are shown, and the named one is drawn from those six, so it
  // is sure to be on the panel. Shuffled to 4 9 2 7 1 5 3 8 6, the panel shows 4 9 2 7 1 5, and
  // index 3 names the 7.
  std::array digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  runtime().random().shuffle(digits);
  const int named = digits[runtime().random().range(0, kSlots.size() - 1)];

  addCurtainAndBack();
  addText(common, "grown-up", kTitleY, kTitleSize, kTitleBox);
  dynamicText_ = &addText(common, "press " + std::to_string(named), kInstructionY, kInstructionSize, kInstructionBox);
  addExitButton();
  for (std::size_t i = 0; i < kSlots.size(); ++i) addDigit(digits[i], kSlots[i], digits[i] == named);

  setAlpha(0);
  gradualAlpha({.obj = this, .v1 = 1, .dur = 140ms});
}

void LockPanel::addCurtainAndBack() {
  DisplayObject& curtain = addCurtain(*this, Color::grey(0, kCurtainAlpha));
  const Image& back = add<Image>(lockImage("back"));
  // The curtain judges touches on the panel's picture too, since that has no listener of its own.
  // Each touch is reported as handled, whether or not it closes the panel. `back` may be held by
  // reference because it is a child of the same panel.
  curtain.onTouch([this, &back](const TouchEvent& event) {
    const bool outside = !back.contentBounds().grownBy(kOutsideMargin).contains(event.position);
    if (event.phase == TouchPhase::began && outside) onExitTouched();
    return true;
  });
}

Text& LockPanel::addText(Common& common, std::string_view key, float y, float fontSize, Vec2 box) {
  const TextRecord entry = common.language.getString(key);
  // The text entry can correct its own size: a `custom1` of -5 turns 73 into 68. `fitText` then
  // works on the result within the height of the box.
  auto& text = add<Text>({.text = entry.text,
                          .font = "Arial",
                          .size = fontSize + entry.custom1(),
                          .width = box.x,
                          .align = TextAlign::center,
                          .color = Color::grey(0)});
  text.setY(y);
  return fitText(text, {.height = box.y});
}

void LockPanel::addExitButton() {
  auto& button = add<Group>();
  button.setPosition(kExitPlace);
  // The touch area is larger than the picture: one 50 wide can be hit across 110. Both are
  // children of `button`, which takes the tap.
  const Vec2 size = button.add<Image>(lockImage("exit")).size();
  makeTouchArea(button.add<Rect>(size * kExitTouchScale));
  addTouchFeedback(button, {.sc = 1.3f, .disableTouchesBelow = true});
  button.onTap([this](const TapEvent&) {
    onExitTouched();
    return true;
  });
}

void LockPanel::addDigit(int digit, Vec2 slot, bool isCorrect) {
  auto& circle = add<Image>(lockImage("circle_select"));
  circle.setPosition(slot);
  circle.setScale(kCircleScale);
  makeTouchArea(circle);
  circle.onTouch([this, isCorrect](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) beginPress(event, isCorrect);
    // Only the finger that began the hold can end it; a second one that lifts from the circle
    // changes nothing. Once `close` has reset `holdingFinger_`, lifting the finger no longer
    // matters.
    if (event.isOver() && event.id == holdingFinger_) releaseEarly(event.target);
    return true;
  });

  auto& number = add<Image>(lockImage(std::to_string(digit)));
  number.setPosition(slot);
  numbers_[digit] = &number;
}

void LockPanel::beginPress(const TouchEvent& event, bool isCorrect) {
  // One press at a time, and none while an exit is under way. A wrong digit leaves `pressed_` set,
  // so it is the last try, whereas `releaseEarly` clears it and allows another.
  if (pressed_ || exitTaken_) return;
  pressed_ = true;
  lastCircle_ = event.target;
  lastCircle_->setVisible(true);
  if (!isCorrect) {
    return moveXLoop({.obj = this,
                      .v1 = x() + kShakeReach,
                      .v2 = x() - kShakeReach,
                      .dur = 30ms,
                      .times = kShakeLegs,
                      .startValue = 1,
                      .func = [this] { close(); }});
  }
  holdingFinger_ = event.id;
  // Ties the finger to this circle, so that its lifting is noticed here even after it has slid
  // away.
  runtime().input().setFocus(event.target, event.id);
  scaleObj({.obj = event.target, .sc = kHeldCircleScale, .dur = 150ms, .ease = Ease::outQuad});
  startTimer(this, kHoldTime, [this] {
    heldLongEnough_ = true;
    close();
  });
}

void LockPanel::releaseEarly(DisplayObject& circle) {
  // Stops the hold timer first; otherwise it would still pass the lock after the finger has gone.
  cleanTimers(this);
  holdingFinger_.reset();
  pressed_ = false;
  scaleObj({.obj = circle, .sc = 1, .dur = 100ms, .func = [&circle] { circle.setVisible(false); }});
}

void LockPanel::onExitTouched() {
  if (!std::exchange(exitTaken_, true)) close();
}

// A second close replaces the first in the slot, so there is only ever one answer.
void LockPanel::close() {
  holdingFinger_.reset();
  if (lastCircle_) runtime().input().releaseFocus(*lastCircle_);
  // The wait of 40ms uses the slot of the fade, `alphaTransIndex`, so a second close replaces the
  // first during the wait as well.
  gradualAlpha({.obj = this, .v1 = 0, .dur = 120ms, .func = [this] {
                  waitTrans(
                      {.obj = this, .transIndex = alphaTransIndex, .del = 40ms, .func = [this] { giveAnswer(); }});
                }});
}

void LockPanel::giveAnswer() {
  if (returnFunc_) {
    // An exit outweighs a hold: if the hold timer runs out while the exit is still fading, the
    // answer stays false. The panel is removed only after the call, so a `ParentLock::show` from
    // inside it still finds the lock open and returns false.
    returnFunc_(heldLongEnough_ && !exitTaken_);
  } else {
    mOut(*this, "Lock screen has no function to call!");
  }
  remove();
}

}  // namespace wz
