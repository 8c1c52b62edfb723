#pragma once

#include <cstdint>

#include "runtime/core/log.h"
#include "runtime/display/screen.h"
#include "runtime/system/date.h"
#include "runtime/system/device.h"
#include "runtime/system/folders.h"

namespace wz {

// All that a runtime knows of the world outside.
struct RuntimeDef {
  PixelSize window = {};
  PixelSize monitor = {};
  std::uint64_t seed = 1;
  Log::Sink logSink = {};
  Folders folders = {};
  DeviceInfo device = {};
  Date date = {};                  // at the start
  std::int64_t timeInSeconds = 0;  // at the start, since 1970
};

}  // namespace wz
