/*
 * Moves an object's properties from their present values to given targets over time. `to` only
 * queues the tween, and `tick` advances it. The start values are read in the first tick at or
 * after the start time, so changes made to the object during the delay are taken into account.
 */
#include "runtime/anim/tweens.h"

#include <cmath>

#include "runtime/display/displayObject.h"
#include "runtime/runtime.h"

namespace wz {

Handle Tweens::to(DisplayObject& object, TweenDef def) {
  const Ms startsAt = runtime_.now() + def.delay;
  return tweens_.add(object, {object, std::move(def), startsAt});
}

void Tweens::tick() {
  tweens_.forEach([now = runtime_.now()](Tween& tween, const Handle& handle) { tween.advance(now, handle); });
}

void Tweens::Tween::advance(Ms now, const Handle& handle) {
  if (now < startsAt) return;
  if (!from) {
    if (def.onStart) def.onStart();
    // `onStart` may have ended this tween, so the handle is checked before the object is touched.
    if (!handle.active()) return;
    from = {object.pose(), object.alpha(), object.fillColor()};
  }

  const Ms elapsed = now - startsAt;
  // A tween with a time of zero fails this test at once and goes straight to its end, so the
  // division never sees a zero.
  if (elapsed < def.time) {
    apply(eased(def.ease, static_cast<float>(elapsed.count()) / static_cast<float>(def.time.count())));
    return;
  }
  apply(1);
  handle.cancel();
  if (def.onComplete) def.onComplete();
}

void Tweens::Tween::apply(float progress) const {
  const auto& [position, scale, rotation] = from->pose;
  if (def.x) object.setX(std::lerp(position.x, *def.x, progress));
  if (def.y) object.setY(std::lerp(position.y, *def.y, progress));
  if (def.xScale) object.setXScale(std::lerp(scale.x, *def.xScale, progress));
  if (def.yScale) object.setYScale(std::lerp(scale.y, *def.yScale, progress));
  if (def.rotation) object.setRotation(std::lerp(rotation, *def.rotation, progress));
  if (def.alpha) object.setAlpha(std::lerp(from->alpha, *def.alpha, progress));
  if (def.fillColor) object.setFillColor(lerp(from->fillColor, *def.fillColor, progress));
}

}  // namespace wz
