/*
 * Lets a test write resource files into a scratch folder and start a runtime that reads them from
 * there.
 */
#pragma once

#include <string_view>

#include "runtime/runtimeDef.h"
#include "runtime/system/files.h"
#include "support/runtime/scratchFolder.h"

namespace wz {

// A resource folder that a test fills itself.
class ResourceFolder {
 public:
  void write(std::string_view name, std::string_view contents) { writer_.write(name, contents); }
  RuntimeDef def(DeviceInfo device = {}) const {
    return {.folders = {.resources = folder_.path()}, .device = std::move(device)};
  }

 private:
  ScratchFolder folder_;
  // Declared after folder_, whose path it needs. The documents folder is the one written to, so it
  // points at the same place that def() hands out as resources.
  Files writer_{{.documents = folder_.path()}};
};

}  // namespace wz
