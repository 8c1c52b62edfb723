#pragma once

#include <cstdint>
#include <memory>

#include "runtime/core/log.h"
#include "runtime/display/screen.h"
#include "runtime/system/date.h"
#include "runtime/system/device.h"
#include "runtime/system/files.h"
#include "runtime/system/folders.h"

namespace wz {

// All that a runtime knows of the world outside.
struct RuntimeDef {
  PixelSize window = {};
  PixelSize monitor = {};
  std::uint64_t seed = 1;
  Log::Sink logSink = {};
  Folders folders = {};
  std::shared_ptr<const FolderLock> documentsLock = {};  // of `folders.documents`; taken by the runtime when not given
  DeviceInfo device = {};
  Date date = {};                  // at the start
  std::int64_t timeInSeconds = 0;  // at the start, since 1970
};

}  // namespace wz
