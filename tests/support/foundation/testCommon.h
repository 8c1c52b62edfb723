#pragma once

#include "foundation/common.h"
#include "foundation/sounds.h"
#include "support/runtime/testRuntime.h"

namespace wz {

// A test runtime with the release settings and the music channels reserved.
struct TestCommon : TestRuntime {
  explicit TestCommon(RuntimeDef def = {}, Build build = Build::release)
      : TestRuntime(std::move(def)), common(runtime, build) {
    initSounds(runtime);
  }

  Common common;
};

}  // namespace wz
