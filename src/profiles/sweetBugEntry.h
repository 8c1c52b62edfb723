#pragma once

#include <string>
#include <vector>

#include "foundation/settings.h"
#include "levels/cell.h"
#include "levels/cellInfo.h"

namespace wz {

// One item of a chapter's list of sweets, spiders or bats.
struct SweetBugEntry {
  enum class State {
    placed,   // waiting in `cell`
    won,      // a sweet that was collected; won bugs leave their list
    done,     // the only item of a list whose bugs were all won, so that they are not drawn again
    invalid,  // failed validation; keeps its place and counts for nothing
  };

  State state = State::placed;
  Cell cell{};
  std::string sweetType{};  // of a won sweet; "gem" for a placed bubble; otherwise empty
  Side side = Side::right;  // spiders: `left` hangs mirrored

  bool operator==(const SweetBugEntry&) const = default;
};

using SweetBugList = std::vector<SweetBugEntry>;

// Placed or won.
inline bool getSweetIsBubble(const SweetBugEntry& entry) { return entry.sweetType == Settings::getBubbleSweetType(); }

}  // namespace wz
