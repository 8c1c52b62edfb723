#pragma once

#include <utility>

#include "runtime/display/displayObject.h"
#include "runtime/runtime.h"

namespace wz {

// A line for the debug log of the object's runtime: `mOut(*this, "ERROR: no cell {}", row)`.
template <class... Args>
void mOut(const DisplayObject& source, fmt::format_string<Args...> format, Args&&... args) {
  source.runtime().log().debug(format, std::forward<Args>(args)...);
}

}  // namespace wz
