#include "foundation/improvedTrans.h"

#include <array>
#include <chrono>
#include <cmath>
#include <utility>

#include "runtime/display/displayObject.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

using Obj = DisplayObject;

struct Property {
  std::optional<float> TweenRequest::*target;
  float (*read)(const Obj&);
  void (*write)(Obj&, float);
  bool ofMask = false;

  bool existsOn(const Obj& obj) const { return !ofMask || obj.mask(); }
};

// clang-format off
constexpr std::array<Property, 13> kProperties{{
    {&TweenRequest::x,        [](const Obj& o) { return o.x(); },        [](Obj& o, float v) { o.setX(v); }},
    {&TweenRequest::y,        [](const Obj& o) { return o.y(); },        [](Obj& o, float v) { o.setY(v); }},
    {&TweenRequest::width,    [](const Obj& o) { return o.width(); },    [](Obj& o, float v) { o.setSize({v, o.height()}); }},
    {&TweenRequest::height,   [](const Obj& o) { return o.height(); },   [](Obj& o, float v) { o.setSize({o.width(), v}); }},
    {&TweenRequest::xScale,   [](const Obj& o) { return o.xScale(); },   [](Obj& o, float v) { o.setXScale(v); }},
    {&TweenRequest::yScale,   [](const Obj& o) { return o.yScale(); },   [](Obj& o, float v) { o.setYScale(v); }},
    {&TweenRequest::alpha,    [](const Obj& o) { return o.alpha(); },    [](Obj& o, float v) { o.setAlpha(v); }},
    {&TweenRequest::rotation, [](const Obj& o) { return o.rotation(); }, [](Obj& o, float v) { o.setRotation(v); }},
    {&TweenRequest::maskX,        [](const Obj& o) { return o.mask()->pose.position.x; }, [](Obj& o, float v) { o.mask()->pose.position.x = v; }, true},
    {&TweenRequest::maskY,        [](const Obj& o) { return o.mask()->pose.position.y; }, [](Obj& o, float v) { o.mask()->pose.position.y = v; }, true},
    {&TweenRequest::maskScaleX,   [](const Obj& o) { return o.mask()->pose.scale.x; },    [](Obj& o, float v) { o.mask()->pose.scale.x = v; },    true},
    {&TweenRequest::maskScaleY,   [](const Obj& o) { return o.mask()->pose.scale.y; },    [](Obj& o, float v) { o.mask()->pose.scale.y = v; },    true},
    {&TweenRequest::maskRotation, [](const Obj& o) { return o.mask()->pose.rotation; },   [](Obj& o, float v) { o.mask()->pose.rotation = v; },   true},
}};
// clang-format on

// A tween's frame listener.
class Stepper {
 public:
  Stepper(Obj& obj, TweenRequest request, std::shared_ptr<TweenRecord> record)
      : obj_(obj), request_(std::move(request)), record_(std::move(record)), prevTime_(obj.runtime().now()) {
    for (const Property& property : kProperties) {
      const std::optional<float> value = request_.*property.target;
      if (!value || !property.existsOn(obj)) continue;
      const float start = property.read(obj);
      tracks_.push_back({&property, start, request_.delta ? start + *value : *value});
    }
  }

  void operator()() {
    const Ms now = obj_.runtime().now();
    const Ms elapsed = now - std::exchange(prevTime_, now);
    if (!record_->isActive) return;
    timePassed_ += elapsed * record_->timeScale;
    if (timePassed_ > request_.delay) advance(timePassed_ - request_.delay);
  }

 private:
  using ScaledTime = std::chrono::duration<float, std::milli>;

  struct Track {
    const Property* property;
    float start;
    float end;
  };

  void advance(ScaledTime t) {
    if (!fireOnce(request_.onStart)) return;
    if (t < request_.time) {
      const float fraction = t / request_.time;
      if (reach(fraction)) apply(eased(request_.transition, fraction));
      return;
    }
    apply(1);
    if (!reach(1)) return;
    record_->cancel();
    fireOnce(request_.onComplete);
  }

  // Both answer whether the tween still runs: a callback may have cancelled it.
  bool reach(float fraction) {
    return !request_.onFrac || fraction < request_.onFrac->fraction || fireOnce(request_.onFrac->listener);
  }

  bool fireOnce(Callback& callback) const {
    if (callback) std::exchange(callback, nullptr)();
    return record_->handle.active();
  }

  void apply(float progress) const {
    for (const auto& [property, start, end] : tracks_) {
      if (property->existsOn(obj_)) property->write(obj_, std::lerp(start, end, progress));
    }
  }

  Obj& obj_;
  TweenRequest request_;
  std::shared_ptr<TweenRecord> record_;
  std::vector<Track> tracks_;
  Ms prevTime_;
  ScaledTime timePassed_{};
};

}  // namespace

std::shared_ptr<TweenRecord> ImprovedTrans::to(DisplayObject& obj, TweenRequest request) {
  std::erase_if(tweens_, [](const auto& tween) { return !tween->handle.active(); });
  auto record = tweens_.emplace_back(std::make_shared<TweenRecord>());
  record->handle = obj.runtime().onFrame(obj, Stepper(obj, std::move(request), record));
  return record;
}

std::shared_ptr<TweenRecord> ImprovedTrans::from(DisplayObject& obj, TweenRequest request) {
  for (const Property& property : kProperties) {
    std::optional<float>& value = request.*property.target;
    if (!value || !property.existsOn(obj)) continue;
    const float former = property.read(obj);
    property.write(obj, request.delta ? former + *value : *value);
    value = former;
  }
  request.delta = false;
  obj.skipInterpolation();
  return to(obj, std::move(request));
}

void ImprovedTrans::cancelAll() {
  for (const auto& tween : std::exchange(tweens_, {})) tween->cancel();
}

void ImprovedTrans::pauseAll() {
  for (const auto& tween : tweens_) tween->pause();
}

void ImprovedTrans::resumeAll() {
  for (const auto& tween : tweens_) tween->resume();
}

}  // namespace wz
