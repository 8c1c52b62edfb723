#pragma once

#include <string_view>

#include "foundation/common/phBody.h"

namespace wz {

// The body of a solid ornament about its cell's centre: a whole cell for a frame without one of its own. Only the
// shapes that grip have a friction.
BodyData solidOutline(std::string_view frame, float phOffsetX);

}  // namespace wz
