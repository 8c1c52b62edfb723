#pragma once

#include <cstdint>

#include "runtime/core/log.h"
#include "runtime/display/screen.h"

namespace wz {

// All that a runtime knows of the world outside.
struct RuntimeDef {
  PixelSize window = {};
  PixelSize monitor = {};
  std::uint64_t seed = 1;
  Log::Sink logSink = {};
};

}  // namespace wz
