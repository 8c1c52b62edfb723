#include "foundation/common/touchFeedback.h"

#include <utility>

#include "foundation/common/transitions.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kSpringTime = 1000ms;
constexpr Ms kPulseRiseTime = 160ms;

// Attached from a press to its release.
struct TouchFeedbackOn : Attachment {};

DisplayObject& scaledObject(DisplayObject& obj, const TouchFeedback& feedback) {
  return feedback.animObj ? *feedback.animObj : obj;
}

ScaleRequest spring(DisplayObject& animObj, float sc, std::optional<Ms> dur, const TouchFeedback& feedback) {
  return {.obj = animObj, .sc = sc, .dur = dur.value_or(kSpringTime), .ease = feedback.ease.value_or(Ease::outElastic)};
}

void showPress(DisplayObject& animObj, const TouchFeedback& feedback) {
  if (feedback.instant) return animObj.setScale(feedback.sc);
  if (!feedback.pressReleaseTogether) return scaleObj(spring(animObj, feedback.sc, feedback.dur, feedback));
  scaleObj({.obj = animObj,
            .sc = feedback.sc,
            .dur = feedback.dur.value_or(kPulseRiseTime),
            .ease = feedback.ease.value_or(Ease::outQuad),
            .func = [back = spring(animObj, feedback.normalSc, feedback.dur, feedback)] { scaleObj(back); }});
}

void press(Subject subject, std::optional<int> finger, const TouchFeedback& feedback) {
  if (feedback.beganCondition && !feedback.beganCondition()) return;
  DisplayObject* obj = subject.get();
  if (!obj) return;
  if (!feedback.pressReleaseTogether) obj->attach<TouchFeedbackOn>();
  // With the focus, the release arrives even when the finger has slid off.
  if (finger) obj->runtime().input().setFocus(*obj, *finger);
  showPress(scaledObject(*obj, feedback), feedback);
  if (feedback.addCustomPress) feedback.addCustomPress();
}

}  // namespace

void addTouchFeedback(DisplayObject& obj, TouchFeedback feedback) {
  const bool listens = !feedback.skipListener;
  obj.onTouch([feedback = std::move(feedback)](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) touchFeedbackPress(event, feedback);
    if (event.isOver()) touchFeedbackRelease(event, feedback);
    return feedback.disableTouchesBelow;
  });
  obj.setTouchEnabled(listens);
}

void touchFeedbackPress(const TouchEvent& event, const TouchFeedback& feedback) {
  press(event.target, event.id, feedback);
}

void touchFeedbackPress(Subject obj, const TouchFeedback& feedback) { press(obj, std::nullopt, feedback); }

void touchFeedbackRelease(const TouchEvent& event, const TouchFeedback& feedback) {
  DisplayObject& obj = event.target;
  if (!obj.find<TouchFeedbackOn>() || feedback.pressReleaseTogether) return;
  obj.detach<TouchFeedbackOn>();
  obj.runtime().input().releaseFocus(obj);

  DisplayObject& animObj = scaledObject(obj, feedback);
  if (feedback.instant) {
    animObj.setScale(feedback.normalSc);
  } else {
    scaleObj(spring(animObj, feedback.normalSc, feedback.durEnd ? feedback.durEnd : feedback.dur, feedback));
  }
  if (feedback.addCustomRelease) feedback.addCustomRelease();
}

}  // namespace wz
