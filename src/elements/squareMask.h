#pragma once

#include "foundation/common/assetFolders.h"
#include "runtime/display/displayObject.h"

namespace wz {

// Hides all of the object that lies outside `window`, which is in its own coordinates.
inline void setSquareMask(DisplayObject& obj, const Bounds& window) {
  constexpr float kWhiteSquare = 95;  // the side of the image's white part
  obj.setMask(cImgDir + "mask_120.jpg").pose = {.position = window.centre(), .scale = window.size() / kWhiteSquare};
}

}  // namespace wz
