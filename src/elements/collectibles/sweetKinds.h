#pragma once

#include <span>
#include <string_view>

#include "foundation/common/phBody.h"

namespace wz {

struct SweetKind {
  std::string_view type;  // also its frame
  std::string_view winterFrame;

  bool isBubble() const { return type == "gem"; }
};

constexpr std::size_t kNumSmallSweetKinds = 6;

// All but the gem.
std::span<const SweetKind, kNumSmallSweetKinds> smallSweetKinds();
// A type that there is not counts as a donut.
const SweetKind& sweetKind(std::string_view type);

// The outline of a small sweet's frame; nothing for one that is round.
std::optional<BodyData> sweetPhysicsData(std::string_view frame);

}  // namespace wz
