#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "runtime/physics/body.h"
#include "support/level_engine/testGame.h"

namespace wz {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline void PrintTo(const Cell& cell, std::ostream* out) {
  *out << cell.row << "," << cell.column << " of level " << cell.levelNum;
}

// A puzzle level whose lowest rows are drawn; those above are air.
inline std::string puzzle(std::initializer_list<std::string_view> rows, std::string_view placement = "") {
  std::string text = "puzzle " + std::string(placement) + "\n";
  const auto width = std::min(rows.begin()->find(' '), rows.begin()->size());
  for (auto air = rows.size(); air < kMaxRows; ++air) text += std::string(width, '.') + "\n";
  for (const std::string_view row : rows) text.append(row).append("\n");
  return text;
}

// Puts a piece somewhere as a glitch of the physics might, or to set a scene.
inline void putAt(TestGame& game, Block& piece, const Cell& cell) { piece.setPosition(game.level().cellToXY(cell)); }

}  // namespace wz
