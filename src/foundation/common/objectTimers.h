#pragma once

#include <optional>

#include "foundation/common/subject.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"

namespace wz {

// Timers that belong to a display object and end with it. Keep the handle to cancel one alone.
Handle startTimer(Subject obj, Ms delay, Callback func);
Handle startRepeatingTimer(Subject obj, Ms period, Callback func, std::optional<int> times = {});

// Cancels all of them. Transition slots are left alone, as cancelAllTrans leaves these.
void cleanTimers(Subject obj);

}  // namespace wz
