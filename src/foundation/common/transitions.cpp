#include "foundation/common/transitions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/anim/tweens.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kDefaultMoveTime = 500ms;
constexpr Ms kDefaultScaleTime = 300ms;
constexpr float kTenths = 10;

// `distance` is what the request's speed is measured against.
template <class Request>
void startMotion(DisplayObject& obj, TransIndex transIndex, Request& request, TweenDef tween, float distance,
                 Ms defaultTime) {
  const bool delayed = request.del > 0ms;
  tween.time = request.dur.value_or(request.spd ? setDuration(distance, *request.spd) : defaultTime);
  tween.ease = request.ease;
  tween.onComplete = std::move(request.func);
  if (delayed) {
    tween.delay = request.del;
    tween.onStart = std::move(request.start);
  }
  storeTrans(obj, transIndex, obj.runtime().tweens().to(obj, std::move(tween)), request.parentLvl);
  if (!delayed && request.start) request.start();
}

float distanceTo(Vec2 from, std::optional<float> x, std::optional<float> y) {
  return (Vec2{x.value_or(from.x), y.value_or(from.y)} - from).length();
}

}  // namespace

Ms setDuration(float distance, float spd) { return spd > 0 ? Ms(std::lround(std::abs(distance) * 100 / spd)) : 0ms; }

void moveXY(MoveRequest request) {
  DisplayObject* obj = request.obj.getFor("moveXY");
  if (!obj) return;
  startMotion(*obj, request.transIndex, request, {.x = request.x, .y = request.y},
              distanceTo(obj->position(), request.x, request.y), kDefaultMoveTime);
}

void scaleObj(ScaleRequest request) {
  DisplayObject* obj = request.obj.get();
  if (request.sc) request.xSc = request.ySc = request.sc;
  if (!obj || (!request.xSc && !request.ySc)) return;
  startMotion(*obj, request.transIndex, request, {.xScale = request.xSc, .yScale = request.ySc},
              kTenths * distanceTo(obj->pose().scale, request.xSc, request.ySc), kDefaultScaleTime);
}

void rotateObj(ValueRequest request) {
  DisplayObject* obj = request.obj.getFor("rotateObj");
  if (!obj) return;
  startMotion(*obj, request.transIndex.value_or(rotTransIndex), request, {.rotation = request.v1},
              request.v1 - obj->rotation(), 0ms);
}

void gradualAlpha(ValueRequest request) {
  DisplayObject* obj = request.obj.get();
  if (!obj) return;
  const float alpha = std::clamp(request.v1, 0.f, 1.f);
  startMotion(*obj, request.transIndex.value_or(alphaTransIndex), request, {.alpha = alpha},
              kTenths * (alpha - obj->alpha()), 0ms);
}

void waitTrans(WaitRequest request) {
  DisplayObject* obj = request.obj.get();
  if (!obj) return;
  const Handle wait =
      obj->runtime().tweens().to(*obj, {.time = std::max(request.del, 1ms), .onComplete = std::move(request.func)});
  storeTrans(obj, request.transIndex, wait, request.parentLvl);
}

}  // namespace wz
