#pragma once

#include <cstddef>
#include <functional>

namespace wz::bake {

// Calls `work` for 0 to count - 1 on all cores. Once all are done, rethrows the failure with the lowest index.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace wz::bake
