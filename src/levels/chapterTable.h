#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/collectibleKind.h"
#include "levels/levelTable.h"
#include "runtime/system/device.h"

namespace wz {

// A cell in which a sweet, a spider or a bat may be placed.
struct Candidate {
  Cell cell{};
  Side side = Side::right;  // spiders: `left` hangs mirrored

  bool operator==(const Candidate&) const = default;
};

enum class DragonLook {
  headLeft,
  headRight,
  tailTopLeft,
  tailTopRight,
  tailOnlyEdge,
  tailTopMidLeft,
  tailAllLeft,
  tailAllRight,
};

// "dragon_head_left" and so on.
std::string_view toString(DragonLook look);

enum class DragonDepth { front, back };

struct DragonData {
  Cell cell{};
  DragonLook name = DragonLook::headLeft;
  DragonDepth depth = DragonDepth::back;
  bool neck = false;
};

// Something wrong with a chain's file.
struct TableFault {
  int line = 0;
  std::string reason{};
};

// One chapter in one difficulty: a chain of levels with what is to be found in them.
struct ChapterTable {
  std::vector<LevelTable> levels{};                   // in play order; the last is the final chamber
  PerCollectible<std::vector<Candidate>> possible{};  // each sorted by level
  std::vector<DragonData> dragons{};                  // at most one to a level
  std::vector<TableFault> faults{};
};

struct BuildTableRequest {
  int chapter = 1;     // picks the masonry
  int startLevel = 1;  // the levels before it are left empty, with all their properties
  Platform platform = Platform::linuxDesktop;
};

// Reads a chain written as docs/levels.md describes. Whatever the text, the levels that come out are safe to build:
// a fault is listed and a default takes its place.
ChapterTable buildTable(std::string_view text, const BuildTableRequest& request = {});

// Whether each level of the chain is a runner level. Reads the headings only.
std::vector<bool> readRunnerFlags(std::string_view text);

}  // namespace wz
