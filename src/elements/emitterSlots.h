#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "runtime/display/emitter.h"
#include "runtime/display/group.h"

namespace wz {

// Keeps the last `N` emitters of one element: a further one removes the oldest. The layers own them.
template <std::size_t N>
class EmitterSlots {
 public:
  Emitter& add(Group& layer, std::string_view path, Vec2 position) {
    Ref<Emitter>& slot = slots_[added_++ % N];
    if (slot) slot->remove();
    slot = layer.add<Emitter>(path);
    slot->setPosition(position);
    return *slot;
  }

 private:
  std::array<Ref<Emitter>, N> slots_;
  std::size_t added_ = 0;
};

}  // namespace wz
