#pragma once

#include <cstdint>

#include "runtime/runtime.h"

namespace wz {

// A drag's last step, as its release should see it: a finger that has rested for a tick flings nothing.
class FlingSample {
 public:
  explicit FlingSample(const Runtime& runtime) : runtime_(runtime) {}

  void record(float step) {
    step_ = step;
    recordedInTick_ = runtime_.tickCount();
  }
  // In units a tick.
  float step() const { return runtime_.tickCount() - recordedInTick_ <= 1 ? step_ : 0; }

 private:
  const Runtime& runtime_;
  float step_ = 0;
  std::int64_t recordedInTick_ = 0;
};

}  // namespace wz
