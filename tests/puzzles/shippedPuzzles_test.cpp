#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "levels/levels.h"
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
    {2, Difficulty::easy, 30, "bridge 4,2"},
    {2, Difficulty::easy, 31, "bridge 4,3"},
    {2, Difficulty::easy, 43, "bridge 5,4"},
    {2, Difficulty::easy, 44, "bridge 4,2"},
    {2, Difficulty::hard, 33, "bridge 4,2"},
    // Later castles: known faults, each taken out of the list when its puzzle is mended.
    {3, Difficulty::easy, 9, "croc 6,3"},
    {3, Difficulty::easy, 14, "croc 5,3"},
    {3, Difficulty::easy, 26, "bridge 4,5"},
    {3, Difficulty::hard, 32, "croc 7,7"},
    {4, Difficulty::easy, 16, "bridge 4,4"},
    {6, Difficulty::easy, 7, "potion 5,7"},
    {6, Difficulty::easy, 14, "bridge 4,2"},
    {6, Difficulty::easy, 16, "croc 7,3"},
    {6, Difficulty::easy, 29, "croc 7,4"},
    {6, Difficulty::easy, 38, "bridge 3,4"},
};

void expectSoundPuzzles(std::span<const PuzzleReport> puzzles, int chapter, Difficulty difficulty) {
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
    EXPECT_LE(unused.size(), difficulty == Difficulty::hard ? 1 : 0) << testing::PrintToString(unused);
    EXPECT_THAT(puzzle.leaks, IsEmpty());
    EXPECT_EQ(describe(puzzle.events & kDelicateEvents), "");
    EXPECT_TRUE(!before || before->solution != puzzle.solution) << "solved like the puzzle before it";
    before = &puzzle;
  }
  const std::size_t third = puzzles.size() / 3;
  EXPECT_GT(medianMoves(puzzles.last(third)), medianMoves(puzzles.first(third)));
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
      expectSoundPuzzles(puzzles, chapter, difficulty);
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
