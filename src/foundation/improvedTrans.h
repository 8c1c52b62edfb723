#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/anim/easing.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"

namespace wz {

class DisplayObject;

struct TweenRequest {
  struct Fraction {
    float fraction;  // of `time`
    Callback listener;
  };

  // Only those given change; the mask's only on an object that has one.
  std::optional<float> x, y, width, height, xScale, yScale, alpha, rotation;
  std::optional<float> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
  bool delta = false;  // they are offsets from the present values
  Ms time = 500ms;
  Ms delay{};
  Ease transition = Ease::linear;
  Callback onStart;
  std::optional<Fraction> onFrac;
  Callback onComplete;
};

// The controls of one tween, which ends with its object.
struct TweenRecord {
  void cancel() const { handle.cancel(); }
  void pause() { isActive = false; }
  void resume() { isActive = true; }

  Handle handle;        // storeTrans puts it into a slot
  float timeScale = 1;  // may be changed at any time
  bool isActive = true;
};

// Tweens that, unlike the runtime's, can be paused or sped up one by one, report a fraction of their time, and move
// sizes and masks. Start values are read at the call, not after the delay.
class ImprovedTrans {
 public:
  std::shared_ptr<TweenRecord> to(DisplayObject& obj, TweenRequest request);
  // Puts the object at the request's values and brings it back to where it was.
  std::shared_ptr<TweenRecord> from(DisplayObject& obj, TweenRequest request);

  void cancelAll();
  void pauseAll();
  void resumeAll();

 private:
  std::vector<std::shared_ptr<TweenRecord>> tweens_;
};

}  // namespace wz
