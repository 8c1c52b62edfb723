#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "levels/castleStyle.h"
#include "levels/levels.h"
#include "puzzles/model/analysis.h"
#include "puzzles/model/routes.h"
#include "puzzles/report/report.h"
#include "support/progress/testProgress.h"

namespace wz::puzzles {
namespace {

using testing::IsEmpty;

double medianMoves(std::span<const PuzzleReport> puzzles) {
  std::vector<int> moves;
  for (const PuzzleReport& puzzle : puzzles) moves.push_back(puzzle.moves);
  std::ranges::sort(moves);
  return (moves[moves.size() / 2] + moves[(moves.size() - 1) / 2]) / 2.0;
}

// What a puzzle may do without, by chain and level. The first two castles keep the levels they were first laid out
// with, where a bridge can be only a trap that the solution stays clear of.
struct Excused {
  int chapter;
  Difficulty difficulty;
  int level;
  std::string_view unused;
};
constexpr Excused kExcused[] = {
    // The second castle, easy
    {2, Difficulty::easy, 30, "bridge 4,2"},
    {2, Difficulty::easy, 31, "bridge 4,3"},
    {2, Difficulty::easy, 43, "bridge 5,4"},
    {2, Difficulty::easy, 44, "bridge 4,2"},
    // and hard
    {2, Difficulty::hard, 33, "bridge 4,2"},
};

// The castles that are ours to dress.
constexpr int kFirstOwnCastle = 3;

// How many moves the median of a chain's last third must lie above its first third's. The second castle's easy
// chain keeps its first layouts too, and they rise by one move.
double neededRise(int chapter, Difficulty difficulty) { return chapter == 2 && difficulty == Difficulty::easy ? 1 : 2; }

// The cells that the pillars of the back wall stand in: a child takes one for masonry.
Spots pillarsIn(const LevelTable& level, int chapter) {
  const CastleStyle style = castleStyle(chapter);
  Spots cells = 0;
  forEachSpot(kAllSpots, [&](Spot spot) {
    if (!level.hasCell(rowOf(spot), columnOf(spot))) return;
    for (const CellInfo& entry : level.at(rowOf(spot), columnOf(spot))) {
      const auto* found = std::ranges::find(style.columns, entry.name);
      if (entry.name.empty() || found == style.columns.end()) continue;
      const int height = static_cast<int>(found - style.columns.begin()) + 1;
      const int top = rowOf(spot) - static_cast<int>(entry.anchorY * static_cast<float>(height));
      for (int row = std::max(top, 1); row < std::min(top + height, kMaxRows + 1); ++row) {
        cells |= only(spotAt(row, columnOf(spot)));
      }
    }
  });
  return cells;
}

void expectSoundPuzzles(const ChapterTable& chain, std::span<const PuzzleReport> puzzles, int chapter,
                        Difficulty difficulty) {
  const PuzzleReport* before = nullptr;
  for (const PuzzleReport& puzzle : puzzles) {
    SCOPED_TRACE(testing::Message() << "level " << puzzle.level);
    EXPECT_GT(puzzle.moves, 0);
    EXPECT_FALSE(puzzle.walkable);
    std::vector<std::string> unused = puzzle.unused;
    for (const Excused& excused : kExcused) {
      if (excused.chapter != chapter || excused.difficulty != difficulty || excused.level != puzzle.level) continue;
      const auto found = std::ranges::find(unused, excused.unused);
      EXPECT_NE(found, unused.end()) << "needs the " << excused.unused << " now: it is excused no longer";
      if (found != unused.end()) unused.erase(found);
    }
    EXPECT_THAT(unused, IsEmpty());
    EXPECT_THAT(puzzle.leaks, IsEmpty());
    if (chapter >= kFirstOwnCastle) {
      std::vector<std::string> behind;
      forEachSpot(puzzle.falls & pillarsIn(chain.levels[puzzle.level - 1], chapter),
                  [&](Spot spot) { behind.push_back(writeSpot(spot)); });
      EXPECT_THAT(behind, IsEmpty()) << "pillars where a piece or the character can fall";
    }
    EXPECT_EQ(describe(puzzle.events & kDelicateEvents), "");
    EXPECT_TRUE(!before || before->solution != puzzle.solution) << "solved like the puzzle before it";
    before = &puzzle;
  }
  const std::size_t third = puzzles.size() / 3;
  EXPECT_GE(medianMoves(puzzles.last(third)) - medianMoves(puzzles.first(third)), neededRise(chapter, difficulty));
}

TEST(ShippedPuzzles, AreGoodEnough) {
  std::map<std::string, std::string> layouts;
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    PerDifficulty<double> medians;
    for (const Difficulty difficulty : kDifficulties) {
      const std::string file = Levels::chainFileName(difficulty, chapter);
      SCOPED_TRACE(file);
      const ChapterTable chain = loadShippedChain(chapter, difficulty);
      EXPECT_THAT(Routes(chain, chapter).faults(), IsEmpty());

      const std::vector<PuzzleReport> puzzles = reportChain(chain);
      expectSoundPuzzles(chain, puzzles, chapter, difficulty);
      medians[difficulty] = medianMoves(puzzles);
      for (const PuzzleReport& puzzle : puzzles) {
        const auto [twin, isNew] = layouts.emplace(puzzle.layout, file + ", level " + std::to_string(puzzle.level));
        EXPECT_TRUE(isNew) << "level " << puzzle.level << " has the layout of " << twin->second;
      }
    }
    EXPECT_GE(3 * medians[Difficulty::hard], 4 * medians[Difficulty::easy]) << "chapter " << chapter;
  }
}

}  // namespace
}  // namespace wz::puzzles
