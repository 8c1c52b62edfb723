#pragma once

#include <string>
#include <vector>

#include "hand/hand.h"
#include "runtime/display/group.h"
#include "runtime/runtime.h"
#include "runtime/runtimeDef.h"
#include "support/runtime/scratchFolder.h"

namespace wz {

// A runtime without a window, a hand to play it, and all that it has logged. Unless `def` names other folders, it reads
// the baked resources and writes to `scratch`.
struct TestRuntime {
  explicit TestRuntime(RuntimeDef def = {});

  // The lines of `log` that report a fault.
  std::vector<std::string> errors() const;

  ScratchFolder scratch;
  std::vector<std::string> log;
  Runtime runtime;
  Group& stage = runtime.stage();
  Hand hand{runtime};
};

}  // namespace wz
