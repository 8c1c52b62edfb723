#pragma once

#include <string_view>

#include "runtime/core/color.h"

namespace wz {

// The colour that a chapter gives a frame of the shared art sheet; white for a frame that keeps its own colours.
Color artTint(int chapter, std::string_view frame);

}  // namespace wz
