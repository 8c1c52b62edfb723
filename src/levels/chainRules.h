#pragma once

#include <vector>

#include "levels/chapterTable.h"

namespace wz {

// What is wrong with a chain that is meant to ship: the faults of its text or, when there are none, every rule of
// docs/levels.md that it breaks. The table must have been built from level 1.
std::vector<TableFault> checkChain(const ChapterTable& table);

}  // namespace wz
