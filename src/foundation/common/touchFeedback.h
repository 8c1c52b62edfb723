#pragma once

#include <functional>
#include <optional>

#include "foundation/common/subject.h"
#include "runtime/anim/easing.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"

namespace wz {

// A button grows while it is pressed and springs back when it is let go, in its scTransIndex slot.
struct TouchFeedback {
  Ref<DisplayObject> animObj;  // what scales, when that is not the touched object
  float sc = 1.2f;
  float normalSc = 1;
  std::optional<Ms> dur;     // of the press: 1000 ms
  std::optional<Ms> durEnd;  // of the release: `dur`
  std::optional<Ease> ease;  // elastic
  bool instant = false;
  bool pressReleaseTogether = false;  // a quick pulse on the press, and nothing on the release
  bool disableTouchesBelow = false;
  bool skipListener = false;  // silent until setTouchEnabled(true)
  std::function<bool()> beganCondition;
  Callback addCustomPress, addCustomRelease;
};

// Becomes the object's touch handler.
void addTouchFeedback(DisplayObject& obj, TouchFeedback feedback = {});

// The two halves, for an object with a handler of its own.
void touchFeedbackPress(const TouchEvent& event, const TouchFeedback& feedback = {});
void touchFeedbackRelease(const TouchEvent& event, const TouchFeedback& feedback = {});
// A press without a finger; with `pressReleaseTogether` it makes the object pulse once.
void touchFeedbackPress(Subject obj, const TouchFeedback& feedback);

}  // namespace wz
