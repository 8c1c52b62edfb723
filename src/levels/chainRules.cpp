/*
 * Checks a finished chain against the rules for shipping and lists each breach with the line of
 * its level. Cells of different levels are compared by their place in the whole chain, which comes
 * from the levels' origins. The check first looks for overlaps, then takes the levels in play
 * order, since what the lifts of one level reach decides whether a later one can be entered, and
 * ends with the rules for the chain as a whole.
 */
#include "levels/chainRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "foundation/settings.h"
#include "levels/chainGeometry.h"

namespace wz {
namespace {

constexpr int kMostPuzzles = 28;  // the gates have no higher number
constexpr int kFewestBugCandidates = 10;
constexpr int kChamberDoorRow = 6;
constexpr Cell kChamberDragon{.row = 4, .column = 7};

// A row and a column of the whole chain.
using Place = std::pair<int, int>;

// Dummy columns are included, as a row ends where hasCell says so and not at numColumns.
std::vector<Cell> cellsOf(const LevelTable& level, int levelNum) {
  std::vector<Cell> cells;
  for (int row = 1; row <= level.numRows; ++row) {
    for (int column = 1; level.hasCell(row, column); ++column) cells.push_back({row, column, levelNum});
  }
  return cells;
}

// May step off the grid and keeps the level number, so the result needs isPlayed or seenFrom
// before its entries are read.
Cell neighbour(Cell cell, Side side) {
  cell.row += (side == Side::bottom) - (side == Side::top);
  cell.column += (side == Side::right) - (side == Side::left);
  return cell;
}

// Good for one call of check(), which moves the faults out. It keeps a reference to the table,
// which must outlive it.
class ChainChecker {
 public:
  explicit ChainChecker(const ChapterTable& table) : table_(table), origins_(levelOrigins(table.levels)) {}

  std::vector<TableFault> check() {
    for (int levelNum = 1; levelNum <= numLevels(); ++levelNum) checkOverlap(levelNum);
    for (int levelNum = 1; levelNum <= numLevels(); ++levelNum) {
      checkGatesAndKeys(levelNum);
      checkDummyColumns(levelNum);
      // Lifts note the levels they reach here. A lift climbs into later levels only, so checkStart
      // finds the notes for its own level complete.
      for (const Cell cell : cellsOf(level(levelNum), levelNum)) checkMechanisms(cell);
      checkStart(levelNum);
    }
    checkCandidates();
    checkEnds();
    return std::move(faults_);
  }

 private:
  int numLevels() const { return static_cast<int>(table_.levels.size()); }
  const LevelTable& level(int levelNum) const { return table_.levels[levelNum - 1]; }
  const CellEntries& entries(Cell cell) const { return level(cell.levelNum).at(cell.row, cell.column); }
  bool isEarth(Cell cell) const { return findEntry(entries(cell), ElementKind::earth) != nullptr; }

  // hasCell alone would let dummy columns through.
  bool isPlayed(Cell cell) const {
    return level(cell.levelNum).hasCell(cell.row, cell.column) && cell.column <= level(cell.levelNum).numColumns;
  }

  // Origins count from 0 and cells from 1: with an origin of 2,9 the cell 1,1 lies at 3,10.
  Place placeOf(Cell cell) const {
    const LevelOrigin origin = origins_[cell.levelNum - 1];
    return {origin.rows + cell.row, origin.columns + cell.column};
  }

  // The same place, counted from another level's corner.
  Cell seenFrom(int levelNum, Cell cell) const {
    const auto [row, column] = placeOf(cell);
    return {row - origins_[levelNum - 1].rows, column - origins_[levelNum - 1].columns, levelNum};
  }

  // Goes by the written name, since "gate" and "entrance" are of one kind. A cell is listed once
  // for each entry that matches, so two keys in one cell count as two.
  std::vector<Cell> cellsHolding(int levelNum, std::string_view name) const {
    std::vector<Cell> found;
    for (const Cell cell : cellsOf(level(levelNum), levelNum)) {
      for (const CellInfo& entry : entries(cell)) {
        if (entry.name == name) found.push_back(cell);
      }
    }
    return found;
  }

  void fault(int levelNum, std::string_view reason) {
    faults_.push_back({level(levelNum).line, fmt::format("level {}: {}", levelNum, reason)});
  }

  void fault(Cell cell, std::string_view reason) {
    fault(cell.levelNum, fmt::format("{},{}: {}", cell.row, cell.column, reason));
  }

  // Dummy columns may lie under another level, as long as no cell is filled in both.
  void checkOverlap(int levelNum) {
    // One fault is enough for each pair of levels.
    std::set<int> overlapped;
    for (const Cell cell : cellsOf(level(levelNum), levelNum)) {
      std::vector<Cell>& others = cellsByPlace_[placeOf(cell)];
      for (const Cell other : others) {
        // Two played cells clash even when both are air. If either is a dummy cell, both must hold
        // something.
        const bool clash = (isPlayed(cell) && isPlayed(other)) || (!entries(cell).empty() && !entries(other).empty());
        if (clash && overlapped.insert(other.levelNum).second)
          fault(cell, fmt::format("overlaps level {}", other.levelNum));
      }
      others.push_back(cell);
    }
  }

  void checkGatesAndKeys(int levelNum) {
    const LevelTable& own = level(levelNum);
    const std::size_t wanted = own.isRunner ? 0 : 1;
    if (cellsHolding(levelNum, "gate").size() != wanted || cellsHolding(levelNum, "key").size() != wanted) {
      fault(levelNum, "a puzzle has one key and one gate, a runner has neither");
    }
    if (!own.isRunner && !cellsHolding(levelNum, "entrance").empty()) fault(levelNum, "a puzzle has no entrance");
    // The last level has no next one to ask about.
    if (own.exitCell && levelNum < numLevels() && !leadsToNextLevel(*own.exitCell)) {
      fault(*own.exitCell, "the gate must be on the edge, facing an open cell of the next level");
    }
  }

  void checkDummyColumns(int levelNum) {
    // buildTable adds these columns only where they are needed, so here they were drawn in the
    // text.
    if (level(levelNum).dummyColumns > 0 && !needsDummyColumns(table_.levels, levelNum)) {
      fault(levelNum, "needs no dummy columns");
    }
  }

  void checkMechanisms(Cell cell) {
    for (const CellInfo& entry : entries(cell)) {
      const bool isScenery =
          isMasonry(entry) || entry.bl == ElementKind::ornamentPassThrough || entry.bl == ElementKind::bridge;
      if (!isPlayed(cell) && !isScenery) fault(cell, "dummy columns hold scenery only");
      if (!isScenery && isEarth(cell)) fault(cell, fmt::format("the {} is inside the earth", entry.name));
      const bool needsPuzzle =
          entry.bl == ElementKind::rack || entry.bl == ElementKind::hatch || entry.bl == ElementKind::croc;
      if (needsPuzzle && level(cell.levelNum).isRunner)
        fault(cell, fmt::format("the {} works in puzzles only", entry.name));
      if (entry.bl == ElementKind::rack) {
        const Cell second = neighbour(cell, entry.direction == RackDirection::horizontal ? Side::right : Side::bottom);
        if (!isPlayed(second) || holdsMasonry(entries(second))) fault(cell, "the rack has no room for its second cell");
      }
      if (entry.bl == ElementKind::rackSide) fault(cell, "the engine adds a rack's second cell itself");
      if (entry.bl == ElementKind::croc && cell.row == 1) fault(cell, "a crocodile needs a cell above it");
      if (entry.bl == ElementKind::lift) checkLift(cell, entry.cells);
    }
  }

  // The rider stands on the lift, and so ends one cell higher than it does.
  void checkLift(Cell lift, int cells) {
    Cell shaft = lift;
    // Runs once more than the lift climbs, for the rider: "lift:2" in row 6 tests rows 5, 4 and 3.
    for (int step = 0; step <= cells; ++step) {
      if (!level(shaft.levelNum).isRunner) return fault(lift, "lifts run through runner levels only");
      shaft = neighbour(shaft, Side::top);
      if (shaft.row < 1 && shaft.levelNum < numLevels()) {
        // Above row 1 the shaft goes on in the next level. If that one has seven rows and sits on
        // top with offset 0, row 0 here becomes row 7 there.
        shaft = seenFrom(shaft.levelNum + 1, shaft);
        // Noted before the tests below, so a lift blocked in this cell does not also bring the
        // fault of checkStart that no lift arrives.
        reachedByLift_.insert(shaft.levelNum);
      }
      if (!isPlayed(shaft)) return fault(lift, "the lift climbs out of the chain");
      if (holdsMasonry(entries(shaft))) {
        return fault(lift,
                     fmt::format("the lift is blocked at {},{} of level {}", shaft.row, shaft.column, shaft.levelNum));
      }
    }
    // The loop tests a cell's level before leaving it, which misses the last cell.
    if (!level(shaft.levelNum).isRunner) fault(lift, "lifts run through runner levels only");
  }

  // Needs a next level. A cell away from the shared edge gives a place outside that level, unless
  // the two overlap.
  Cell acrossEdge(Cell cell) const {
    return seenFrom(cell.levelNum + 1, neighbour(cell, level(cell.levelNum + 1).side));
  }

  // isPlayed comes first for both cells, so that isEarth is asked of existing cells only.
  bool leadsToNextLevel(Cell cell) const {
    return isPlayed(cell) && !isEarth(cell) && isPlayed(acrossEdge(cell)) && !isEarth(acrossEdge(cell));
  }

  // Whether the way in from the level before is joined to the start cell by cells without earth.
  bool startCanBeReached(int levelNum) const {
    const LevelTable& before = level(levelNum - 1);
    std::vector<Cell> open;
    for (const Cell cell : cellsOf(before, levelNum - 1)) {
      // A runner is left anywhere along the shared edge, a puzzle only through its gate.
      if (leadsToNextLevel(cell) && (before.isRunner || cell == before.exitCell)) open.push_back(acrossEdge(cell));
    }
    std::set<Place> seen;
    while (!open.empty()) {
      const Cell cell = open.back();
      open.pop_back();
      // Neighbours are pushed unchecked and sorted out here. The set lets each place through once,
      // which ends the search.
      if (!isPlayed(cell) || isEarth(cell) || !seen.insert(placeOf(cell)).second) continue;
      if (cell == level(levelNum).charInitCell) return true;
      for (const Side side : {Side::left, Side::right, Side::bottom, Side::top}) open.push_back(neighbour(cell, side));
    }
    return false;
  }

  void checkStart(int levelNum) {
    const LevelTable& own = level(levelNum);
    if (holdsMasonry(entries(own.charInitCell))) return fault(own.charInitCell, "the start cell is solid");
    if (levelNum == 1) return;
    if (!startCanBeReached(levelNum)) fault(own.charInitCell, "no way leads from the level before to the start cell");
    if (own.side == Side::top && !reachedByLift_.contains(levelNum))
      fault(levelNum, "joins on top, but no lift reaches it");
    if (own.isRunner && !own.char2Track.empty() && !level(levelNum - 1).char2Track.empty()) {
      fault(levelNum, "the level before has a char2Track too");
    }
  }

  void checkCandidates() {
    // Shared by all kinds, so a sweet and a spider cannot have the same cell either.
    std::set<Place> taken;
    for (const CollectibleKind kind : kCollectibleKinds) {
      const bool isSweet = kind == CollectibleKind::sweets;
      const int fewest = isSweet ? Settings::getNumSweetsPerChapter() : kFewestBugCandidates;
      if (std::ssize(table_.possible[kind]) < fewest) {
        faults_.push_back({1, fmt::format("the chain needs {} candidates for {}", fewest, toString(kind))});
      }
      for (const Candidate& candidate : table_.possible[kind]) {
        const Cell cell = candidate.cell;
        // In a chain of ten levels, sweets may lie up to level 8 and the others up to level 9.
        if (cell.levelNum >= numLevels() - (isSweet ? 1 : 0))
          fault(cell, fmt::format("too near the end for {}", toString(kind)));
        if (isEarth(cell)) fault(cell, "the candidate is inside the earth");
        if (!taken.insert(placeOf(cell)).second) fault(cell, "two candidates share the cell");
      }
    }
  }

  void checkEnds() {
    const int last = numLevels();
    // A chain of one level has no second one to look at.
    const auto hasDrawbridge = [&](int levelNum) {
      return levelNum <= last && cellsHolding(levelNum, "entrance").size() == 1 &&
             cellsHolding(levelNum, "bridge_entrance").size() == 1;
    };
    if (!hasDrawbridge(1) && !hasDrawbridge(2))
      fault(1, "the first or second level needs the entrance and its drawbridge");

    const LevelTable& chamber = level(last);
    // In the order in which cellsHolding finds them. The comparison also rejects a third entrance.
    const std::vector<Cell> doors{{kChamberDoorRow, 1, last}, {kChamberDoorRow, kMaxColumns, last}};
    if (!chamber.isRunner || chamber.side != Side::bottom || chamber.numRows != kMaxRows ||
        cellsHolding(last, "entrance") != doors) {
      fault(last, "the final chamber is a full-size runner, joined at the bottom, with entrances at 6,1 and 6,9");
    }
    // The constant has no level number, and cells are equal only if that matches too.
    if (table_.dragons.empty() || table_.dragons.back().cell != Cell{kChamberDragon.row, kChamberDragon.column, last}) {
      fault(last, "the final chamber needs its dragon at 4,7");
    }
    const auto puzzles =
        std::count_if(table_.levels.begin(), table_.levels.end(), [](const LevelTable& own) { return !own.isRunner; });
    if (puzzles < 1 || puzzles > kMostPuzzles) fault(last, fmt::format("a chain has 1 to {} puzzles", kMostPuzzles));
  }

  const ChapterTable& table_;
  std::vector<LevelOrigin> origins_;
  std::map<Place, std::vector<Cell>> cellsByPlace_;
  std::set<int> reachedByLift_;
  std::vector<TableFault> faults_;
};

}  // namespace

// A chain without levels has a fault from buildTable, so the checker can count on a last level.
std::vector<TableFault> checkChain(const ChapterTable& table) {
  // The rules would only trip over the defaults that stand in for a faulty text.
  return table.faults.empty() ? ChainChecker(table).check() : table.faults;
}

}  // namespace wz
