/*
 * Turns the analysis of a puzzle into a report, and reports into text. reportPuzzle fills its
 * report in stages and returns early when the board does not fit or has no solution, leaving the
 * later fields at their defaults. reportChain and withSolutions call it for the puzzles of a chain
 * and pass over runner levels; the latter writes the solutions into the chain's text.
 */
#include "puzzles/report/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

#include "levels/chainGeometry.h"
#include "puzzles/model/analysis.h"

namespace wz::puzzles {
namespace {

constexpr int kMaxStates = 2'000'000;

// Whether any level of the chain has masonry there. The cell is counted in one level's grid and may lie outside it.
bool isWalled(const ChapterTable& chain, int levelNum, int row, int column) {
  const std::vector<LevelOrigin> origins = levelOrigins(chain.levels);
  for (std::size_t i = 0; i < chain.levels.size(); ++i) {
    // With origins at columns 0 and 12, column 13 of the first level is column 1 of the second, so
    // a neighbour's masonry can close this level's edge.
    const int ownRow = row + origins[levelNum - 1].rows - origins[i].rows;
    const int ownColumn = column + origins[levelNum - 1].columns - origins[i].columns;
    if (chain.levels[i].hasCell(ownRow, ownColumn) && holdsMasonry(chain.levels[i].at(ownRow, ownColumn))) return true;
  }
  return false;
}

std::vector<std::string> findLeaks(const ChapterTable& chain, int levelNum, const Board& board, const Graph& graph) {
  // Levels count from 1 and the vector from 0, so levels[levelNum] is the next level, and the last
  // one has none.
  const bool goesLeft = levelNum < std::ssize(chain.levels) && chain.levels[levelNum].side == Side::left;
  const Spots edges = unborderedEdges(chain.levels[levelNum - 1].side == Side::left, goesLeft);
  std::vector<std::string> leaks;
  forEachSpot(graph.traces().visitedByAny() & edges & ~only(board.gate), [&](Spot spot) {
    // The column just outside the grid decides: 0 on the left, kMaxColumns + 1 on the right. A
    // visited edge cell is a leak only if no level has masonry there.
    const int outside = has(kLeftEdge, spot) ? 0 : kMaxColumns + 1;
    if (!isWalled(chain, levelNum, rowOf(spot), outside)) leaks.push_back(writeSpot(spot));
  });
  if (graph.losesPieces()) leaks.emplace_back("floor");
  return leaks;
}

// The masonry, and which cells hold anything else.
std::string layoutOf(const Board& board) {
  Spots things = board.planks | board.closedHatches | board.openHatches | only(board.key) | only(board.gate);
  for (const Piece& piece : board.pieces) things |= only(piece.start);
  std::string plain(kNumSpots, '.');
  std::string mirrored = plain;
  forEachSpot(board.masonry | things, [&](Spot spot) {
    // Column 1 is mirrored to kMaxColumns, column 2 to the one before it. A cell with both masonry
    // and a thing is written as a thing.
    plain[spot] = mirrored[spotAt(rowOf(spot), kMaxColumns + 1 - columnOf(spot))] = has(things, spot) ? 'o' : '#';
  });
  // A layout and its mirror image build the same two strings in swapped order, so the smaller is
  // the same for both.
  return std::min(plain, mirrored);
}

}  // namespace

PuzzleReport reportPuzzle(const ChapterTable& chain, int levelNum) {
  const auto isPuzzle = [](const LevelTable& level) { return !level.isRunner; };
  // The count includes the level itself: in a chain of puzzle, runner and puzzle, level 3 is
  // puzzle 2.
  PuzzleReport report{
      .puzzle = static_cast<int>(std::count_if(chain.levels.begin(), chain.levels.begin() + levelNum, isPuzzle)),
      .level = levelNum};
  const Board board = Board::of(chain.levels[levelNum - 1]);
  report.layout = layoutOf(board);
  if (!board.fits()) return report;

  const Analysis analysis(board, kMaxStates);
  report.states = static_cast<int>(analysis.graph().states().size());
  report.leaks = findLeaks(chain, levelNum, board, analysis.graph());
  if (!analysis.shortest()) return report;

  // value_or evaluates its argument even when it is not needed, so the return above must come
  // first.
  const Path path = analysis.shortestWithout(kDelicateEvents).value_or(*analysis.shortest());
  // This counts the shortest solution of all, so it can be less than the length of `solution`,
  // which may take a longer way to avoid delicate events.
  report.moves = static_cast<int>(analysis.shortest()->size());
  report.walkable = analysis.canBeWalked();
  report.unused = analysis.needs(true).unused;
  report.events = eventsOf(path);
  report.solution = writeSolution(board, analysis.graph(), path);
  const Traces& traces = analysis.graph().traces();
  const Spots fell = std::reduce(traces.fellThrough.begin(), traces.fellThrough.end(), Spots{0}, std::bit_or());
  // The cell under each one fallen through is added, unless it is masonry, so that the landing
  // place is included.
  report.falls = fell | (shifted(fell, Dir::down) & ~board.masonry);
  return report;
}

std::vector<PuzzleReport> reportChain(const ChapterTable& chain) {
  std::vector<PuzzleReport> reports;
  for (int levelNum = 1; levelNum <= std::ssize(chain.levels); ++levelNum) {
    if (!chain.levels[levelNum - 1].isRunner) reports.push_back(reportPuzzle(chain, levelNum));
  }
  return reports;
}

std::string withSolutions(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);

  // From the last level, so that the lines of those before it stay where they are.
  const ChapterTable chain = buildTable(text);
  for (int levelNum = std::ssize(chain.levels); levelNum >= 1; --levelNum) {
    const LevelTable& level = chain.levels[levelNum - 1];
    if (level.isRunner || !level.solution.empty()) continue;
    // The next level's line counts from 1, so this points at that line, and inserting goes before
    // it. Blank lines and comments just above are then skipped backwards and stay with the next
    // level.
    auto end = levelNum < std::ssize(chain.levels) ? lines.begin() + chain.levels[levelNum].line - 1 : lines.end();
    while (end[-1].empty() || end[-1].starts_with("//")) --end;
    // Inserting can move the whole vector, so `end` is taken anew from each insert. The step past
    // the new line keeps the moves in order. A puzzle without a solution adds nothing.
    for (const std::string& move : reportPuzzle(chain, levelNum).solution) end = lines.insert(end, "> " + move) + 1;
  }
  // getline took the line ends away, so they are put back here, with one after the last line
  // whether or not the text had it.
  return fmt::format("{}\n", fmt::join(lines, "\n"));
}

std::string toJson(int chapter, Difficulty difficulty, const PuzzleReport& report) {
  // The ordered type keeps the keys in the order written here, and dump without an indent gives a
  // single line. The states, solution, layout and falls are left out.
  return nlohmann::ordered_json{{"chapter", chapter},
                                {"difficulty", toString(difficulty)},
                                {"puzzle", report.puzzle},
                                {"level", report.level},
                                {"moves", report.moves},
                                {"unused", report.unused},
                                {"walkable", report.walkable},
                                {"leaks", report.leaks},
                                {"events", describe(report.events)}}
      .dump();
}

}  // namespace wz::puzzles
