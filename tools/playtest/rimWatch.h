#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "runtime/core/geometry.h"
#include "runtime/core/time.h"

namespace wz {

class Block;
class GameContext;

// Watches every tick of a game for a piece that hangs: one that has lain still for longer than `kLongestHang` with its
// centre over a hole, past the edge of what carries it. A person sees it as the game being broken.
class RimWatch {
 public:
  static constexpr Ms kLongestHang = 300ms;

  // Answers, once for each hang, what hangs and where, from the time that the hang had lasted too long.
  std::optional<std::string> look(GameContext& game, Ms now);
  void forget() { overHole_.clear(); }

 private:
  struct Still {
    Vec2 at;
    Ms since;
  };
  std::map<const Block*, Still> overHole_;  // of the blocks that were so in the last look
  std::map<const Block*, bool> reported_;
};

}  // namespace wz
