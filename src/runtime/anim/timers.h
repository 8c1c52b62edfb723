#pragma once

#include <optional>

#include "runtime/core/handleList.h"
#include "runtime/core/time.h"

namespace wz {

class Runtime;

// A timer fires in the first tick at or after its time, at most once a tick, and never after its owner is gone.
class Timers {
 public:
  explicit Timers(const Runtime& runtime) : runtime_(runtime) {}

  Handle after(const Owner& owner, Ms delay, Callback callback) { return every(owner, delay, std::move(callback), 1); }
  // Repeats without drifting, `times` times or until it is cancelled.
  Handle every(const Owner& owner, Ms period, Callback callback, std::optional<int> times = {});

  int count() const { return timers_.count(); }
  void tick();

 private:
  struct Timer {
    Ms due;
    Ms period;
    std::optional<int> timesLeft;
    Callback callback;
  };

  const Runtime& runtime_;
  HandleList<Timer> timers_;
};

}  // namespace wz
