/*
 * Keeps callbacks with their due times and, at each tick, calls those whose time has come.
 */
#include "runtime/anim/timers.h"

#include "runtime/runtime.h"

namespace wz {

Handle Timers::every(const Owner& owner, Ms period, Callback callback, std::optional<int> times) {
  return timers_.add(owner, {runtime_.now() + period, period, times, std::move(callback)});
}

void Timers::tick() {
  timers_.forEach([now = runtime_.now()](Timer& timer, const Handle& handle) {
    if (now < timer.due) return;
    // Counted from the old due time, not from `now`, so a late tick does not delay the repeats
    // after it.
    timer.due += timer.period;
    if (timer.timesLeft && --*timer.timesLeft <= 0) handle.cancel();
    timer.callback();
  });
}

}  // namespace wz
