/*
 * Loads the shipped chains from castle 3 on, in each difficulty, and checks their geometry. Harps
 * must start at least two columns from a crocodile of the same level, and a bottom cell must
 * either be filled or have another level beneath it. Levels, rows and columns are walked with
 * numbers from 1, as the chain texts count them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "level_engine/chainLayout.h"
#include "levels/cellInfo.h"
#include "levels/levels.h"
#include "runtime/core/geometry.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

// Where nothing lies below a level, whatever falls through its bottom row is lost to the world.
bool closedBelow(const ChapterTable& chain, const LevelTable& level, int column) {
  // The middle of the cell just under the bottom row: for column 3 of a level with 7 rows it lies
  // 2.5 cells to the right of the start point and 7.5 cells below it.
  const Vec2 below = level.startPoint + Vec2{(column - 0.5f) * kCellSize, (level.numRows + 0.5f) * kCellSize};
  return std::ranges::any_of(chain.levels, [&](const LevelTable& other) {
    // Empty levels are passed over, since they have no floor to catch anything.
    return !other.isEmpty &&
           Bounds{other.startPoint.x, other.startPoint.y, other.endPoint.x, other.endPoint.y}.contains(below);
  });
}

TEST(ShippedCastles, LetNothingFallOutOfALevelAndStartEveryHarpAwayFromItsCrocodile) {
  TestRuntime test;
  const Levels levels(test.runtime.files(), test.runtime.log());
  for (int chapter = 3; chapter <= kNumChapters; ++chapter) {
    for (const Difficulty difficulty : kDifficulties) {
      ChapterTable chain = levels.loadChapter(difficulty, {.chapter = chapter});
      validateLevelDataOnCreation(chain.levels, 0, test.runtime.log());
      for (std::size_t index = 0; index < chain.levels.size(); ++index) {
        const LevelTable& level = chain.levels[index];
        SCOPED_TRACE(fmt::format("{}, level {}", Levels::chainFileName(difficulty, chapter), index + 1));
        std::vector<int> harps, crocs;
        for (int row = 1; row <= level.numRows; ++row) {
          for (int column = 1; column <= level.numColumns; ++column) {
            if (findEntry(level.at(row, column), ElementKind::harp)) harps.push_back(column);
            if (findEntry(level.at(row, column), ElementKind::croc)) crocs.push_back(column);
          }
        }
        for (const int harp : harps) {
          // Rows play no part here: a harp in column 4 and a crocodile in column 5 fail even if
          // they are rows apart, while columns 4 and 6 pass.
          for (const int croc : crocs) EXPECT_GE(std::abs(harp - croc), 2) << "a harp in column " << harp;
        }
        // The castle entrance's drawbridge spans a pit of its own.
        const auto isEntrance = [](const CellEntries& cell) { return findEntry(cell, ElementKind::bridge_entrance); };
        // Only the floor check is left out for such a level; its harps have been checked by now.
        if (std::ranges::any_of(level.grid, [&](const auto& row) { return std::ranges::any_of(row, isEntrance); }))
          continue;
        for (int column = 1; column <= level.numColumns; ++column) {
          const CellEntries& floor = level.at(level.numRows, column);
          // A rack, or an axle with the gear that it is built for, fills its cell.
          const bool shut = std::ranges::any_of(floor, [](const CellInfo& entry) {
            return isMasonry(entry) || entry.bl == ElementKind::gate || entry.bl == ElementKind::croc ||
                   entry.bl == ElementKind::lift || entry.bl == ElementKind::nail || entry.bl == ElementKind::rack ||
                   entry.bl == ElementKind::rackSide;
          });
          if (!shut) {
            EXPECT_TRUE(closedBelow(chain, level, column)) << "open below column " << column;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace wz
