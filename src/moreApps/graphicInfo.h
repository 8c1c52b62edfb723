#pragma once

#include <string>

#include "runtime/display/picture.h"

namespace wz {

class Runtime;

// Where an app's icon or banner lies.
struct GraphicInfo {
  std::string fileName;  // in the resources when `isLocal`, else in the temporary folder
  bool isLocal = false;
};

// Null when the file is missing or damaged.
PicturePtr pictureOf(Runtime& runtime, const GraphicInfo& graphic);

}  // namespace wz
