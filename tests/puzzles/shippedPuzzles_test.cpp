#include <gmock/gmock.h>

#include <map>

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

void expectSoundPuzzles(std::span<const PuzzleReport> puzzles, Difficulty difficulty) {
  const PuzzleReport* before = nullptr;
  for (const PuzzleReport& puzzle : puzzles) {
    SCOPED_TRACE(testing::Message() << "level " << puzzle.level);
    EXPECT_GT(puzzle.moves, 0);
    EXPECT_FALSE(puzzle.walkable);
    EXPECT_LE(puzzle.unused.size(), difficulty == Difficulty::hard ? 1 : 0) << puzzle.unused.front();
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
      expectSoundPuzzles(puzzles, difficulty);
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
