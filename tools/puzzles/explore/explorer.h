#pragma once

#include <cstdint>
#include <optional>

#include "puzzles/explore/judge.h"
#include "puzzles/explore/layout.h"

namespace wz::puzzles {

struct Proposal {
  Layout layout;
  Verdict verdict;
};

// The best layout that `steps` random changes lead to. Nothing when the items never all found room.
std::optional<Proposal> explore(const Sketch& sketch, std::uint64_t seed, int steps);

}  // namespace wz::puzzles
