/*
 * Ties timers to a display object through an attachment that owns them. Starting a timer attaches
 * that owner, and cleanTimers detaches it.
 */
#include "foundation/common/objectTimers.h"

#include <utility>

#include "runtime/anim/timers.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Owns the object's timers, so that detaching it ends them all.
struct MyTimers : Attachment, Owner {
  // Detaching has to expire the owner, or its timers would run on.
  void release() override { expire(); }
};

}  // namespace

Handle startTimer(Subject obj, Ms delay, Callback func) { return startRepeatingTimer(obj, delay, std::move(func), 1); }

Handle startRepeatingTimer(Subject obj, Ms period, Callback func, std::optional<int> times) {
  DisplayObject* owner = obj.get();
  // Without an object, `func` is dropped and the handle is empty.
  return owner ? owner->runtime().timers().every(owner->attach<MyTimers>(), period, std::move(func), times) : Handle();
}

void cleanTimers(Subject obj) {
  if (DisplayObject* owner = obj.get()) owner->detach<MyTimers>();
}

}  // namespace wz
