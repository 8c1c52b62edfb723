#pragma once

namespace wz {

enum class Axis { x, y };

}  // namespace wz
