#pragma once

#include <optional>

#include "runtime/anim/easing.h"
#include "runtime/core/color.h"
#include "runtime/core/geometry.h"
#include "runtime/core/handleList.h"
#include "runtime/core/time.h"

namespace wz {

class DisplayObject;
class Runtime;

// Only the values given change. A tween that changes nothing still runs, which is a way to wait.
struct TweenDef {
  std::optional<float> x = {};
  std::optional<float> y = {};
  std::optional<float> xScale = {};
  std::optional<float> yScale = {};
  std::optional<float> rotation = {};
  std::optional<float> alpha = {};
  std::optional<Color> fillColor = {};
  Ms time = 500ms;
  Ms delay = 0ms;
  Ease ease = Ease::linear;
  Callback onStart = {};     // when the delay has passed, just before the start values are read
  Callback onComplete = {};  // the handle is no longer active by then
};

class Tweens {
 public:
  explicit Tweens(const Runtime& runtime) : runtime_(runtime) {}

  // The object owns the tween. Nothing is called from inside this function.
  Handle to(DisplayObject& object, TweenDef def);

  int count() const { return tweens_.count(); }
  void tick();

 private:
  struct StartValues {
    Pose pose;
    float alpha;
    Color fillColor;
  };

  struct Tween {
    DisplayObject& object;
    TweenDef def;
    Ms startsAt;
    std::optional<StartValues> from = {};

    void advance(Ms now, const Handle& handle);
    void apply(float progress) const;
  };

  const Runtime& runtime_;
  HandleList<Tween> tweens_;
};

}  // namespace wz
