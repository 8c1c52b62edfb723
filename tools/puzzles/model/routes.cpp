/*
 * Plays the character's rolls and drops through a chain of levels and searches the ways they open.
 * A step goes one cell sideways and then drops until the character rests, leaves or is lost; the
 * search strings such rolls together. nextColumn reads the best way out of it, while faults
 * follows the arrivals from the first level on and has each runner level checked. Cells stay
 * counted in the grid they started in, even beyond its edge, until resolve finds the level that
 * holds them.
 */
#include "puzzles/model/routes.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace wz::puzzles {
namespace {

Cell offsetBy(Cell cell, int rows, int columns) { return {cell.row + rows, cell.column + columns, cell.levelNum}; }

}  // namespace

// The body calls resolve, which needs origins_ filled first. A lift in row 9 with 4 cells leaves
// its platform in row 5, perhaps of another level; a top that lies in no level is dropped.
Routes::Routes(const ChapterTable& chain, int chapter)
    : chain_(chain), style_(castleStyle(chapter)), origins_(levelOrigins(chain.levels)) {
  for (int levelNum = 1; levelNum <= std::ssize(chain.levels); ++levelNum) {
    const LevelTable& level = chain.levels[levelNum - 1];
    for (int row = 1; row <= level.numRows; ++row) {
      for (int column = 1; level.hasCell(row, column); ++column) {
        const CellInfo* lift = findEntry(level.at(row, column), ElementKind::lift);
        if (const auto top = lift ? resolve({row - lift->cells, column, levelNum}) : std::nullopt) {
          liftTops_.push_back(*top);
        }
      }
    }
  }
}

// A cell may be counted beyond its level's edges; this finds the level that it really lies in.
std::optional<Cell> Routes::resolve(Cell cell) const {
  const LevelOrigin from = origins_[cell.levelNum - 1];
  for (int i = 0; i < std::ssize(origins_); ++i) {
    // With origins at rows 0 and 10, row 12 of the first level is row 2 of the second. Where
    // levels overlap, the earlier one wins.
    const Cell own{cell.row + from.rows - origins_[i].rows, cell.column + from.columns - origins_[i].columns, i + 1};
    if (chain_.levels[i].hasCell(own.row, own.column) && own.column <= chain_.levels[i].numColumns) return own;
  }
  return std::nullopt;
}

// The first entry that matches decides, and slopes are tested before masonry. A cell in no level
// counts as open, so that drop falls on into it and then finds the character lost.
Routes::Ground Routes::groundAt(Cell cell) const {
  const std::optional<Cell> own = resolve(cell);
  if (!own) return Ground::open;
  for (const CellInfo& entry : chain_.levels[own->levelNum - 1].at(own->row, own->column)) {
    if (entry.name == style_.slopeUp) return Ground::slopeUp;
    if (entry.name == style_.slopeDown) return Ground::slopeDown;
    if (isMasonry(entry) || entry.bl == ElementKind::bridge_entrance) return Ground::solid;
    if (entry.bl == ElementKind::bridge) return Ground::ledge;
    if (entry.bl == ElementKind::lift) return Ground::lift;
  }
  return std::ranges::count(liftTops_, *own) ? Ground::ledge : Ground::open;
}

Routes::Roll Routes::step(Cell from, int direction, std::span<const Cell> sweets) const {
  const Cell to = offsetBy(from, 0, direction);
  const Ground ground = groundAt(to);
  if (ground != Ground::open && ground != Ground::ledge) return {Outcome::blocked, from};

  // A border closes the side it came in by or, where it came from above or below, the side away from the way out.
  const LevelTable& level = chain_.levels[from.levelNum - 1];
  const Side back = direction < 0 ? Side::right : Side::left;
  const bool cameSideways = from.levelNum > 1 && (level.side == Side::left || level.side == Side::right);
  const bool leavesLeft = from.levelNum < std::ssize(chain_.levels) && chain_.levels[from.levelNum].side == Side::left;
  // With a level.side of left, a step to the right leads back and is closed. This matters only
  // where the step leaves the level's own grid.
  const bool closed = cameSideways ? level.side == back : leavesLeft == (direction > 0);
  if (closed && !level.hasCell(to.row, to.column)) return {Outcome::blocked, from};
  return drop(to, sweets);
}

Routes::Roll Routes::drop(Cell cell, std::span<const Cell> sweets) const {
  // Each round goes down one row, so the fall ends below the last level at the latest. The bits
  // follow the order of `sweets`, so masks can be joined only if they come from the same span.
  for (unsigned passed = 0;;) {
    const std::optional<Cell> own = resolve(cell);
    if (!own || own->levelNum != cell.levelNum) {
      return {own && own->levelNum == cell.levelNum + 1 ? Outcome::leaves : Outcome::lost, cell, passed};
    }
    if (const auto sweet = std::ranges::find(sweets, cell); sweet != sweets.end()) {
      passed |= 1u << (sweet - sweets.begin());
    }
    const Ground floor = groundAt(offsetBy(cell, 1, 0));
    if (floor == Ground::lift) return {Outcome::leaves, cell, passed};
    if (floor == Ground::solid || floor == Ground::ledge) return {Outcome::rests, cell, passed};

    // Over a slopeUp in row 6, column 4, the character goes on to row 6, column 3.
    cell = offsetBy(cell, 1, floor == Ground::slopeUp ? -1 : floor == Ground::slopeDown ? 1 : 0);
    if (groundAt(cell) != Ground::open) return {Outcome::lost, cell, passed};
  }
}

// Breadth first, over the places at which the character can rest and the sweets it has by then.
std::vector<Routes::Node> Routes::search(Cell from, std::span<const Cell> sweets) const {
  std::vector<Node> nodes{{drop(from, sweets), -1, from.column}};
  for (int i = 0; i < std::ssize(nodes); ++i) {
    // This is a copy because push_back may move the nodes.
    const Roll here = nodes[i].roll;
    if (here.outcome != Outcome::rests) continue;
    for (const int direction : {-1, 1}) {
      Roll next = step(here.cell, direction, sweets);
      next.sweets |= here.sweets;
      const auto same = [&](const Node& node) {
        return node.roll.cell == next.cell && node.roll.sweets == next.sweets;
      };
      // A blocked step returns the cell and sweets of node i itself, so this test drops it too.
      // The same cell with other sweets is a new node, which allows a detour for a sweet and back.
      if (std::ranges::none_of(nodes, same)) nodes.push_back({next, i, here.cell.column + direction});
    }
  }
  return nodes;
}

std::optional<int> Routes::nextColumn(Cell from, std::span<const Cell> sweets) const {
  // A long bridge sags so far that the character's middle sinks into the row of the planks.
  if (groundAt(from) == Ground::ledge) from = offsetBy(from, -1, 0);
  const std::vector<Node> nodes = search(from, sweets);
  const auto worth = [](const Node& node) {
    return node.roll.outcome == Outcome::leaves ? std::popcount(node.roll.sweets) : -1;
  };
  // The nodes are in order of steps and max_element answers the first of equals, so the shortest
  // way wins among those with as many sweets.
  const Node& best = *std::ranges::max_element(nodes, {}, worth);
  if (worth(best) < 0) return std::nullopt;

  std::vector<const Node*> way;
  for (const Node* node = &best; node->parent >= 0; node = &nodes[node->parent]) way.insert(way.begin(), node);
  // One drag goes as far as the way keeps its row and its direction.
  int column = from.column;
  // From column 5, steps to 6, 7 and 6 give 7, because the third turns back. A step that lands in
  // another row still counts but ends the drag.
  for (const Node* node : way) {
    if (std::abs(node->column - from.column) < std::abs(column - from.column)) break;
    column = node->column;
    if (node->roll.cell.row != from.row) break;
  }
  return column;
}

// Answers the cells in which the character arrives in later levels.
std::vector<Cell> Routes::checkRunner(Cell arrival, std::vector<std::string>& faults) const {
  const auto fault = [&](std::string_view what, Cell cell) {
    const std::string line = fmt::format("level {}: {} {},{}", arrival.levelNum, what, cell.row, cell.column);
    if (std::ranges::count(faults, line) == 0) faults.push_back(line);
  };
  std::vector<Cell> sweets;
  for (const Candidate& candidate : chain_.possible[CollectibleKind::sweets]) {
    if (candidate.cell.levelNum == arrival.levelNum) sweets.push_back(candidate.cell);
  }

  std::vector<Cell> arrivals;
  unsigned mostSweets = 0;
  std::vector<Node> nodes = search(arrival, sweets);
  // The loop goes by index and copies the roll because nodes grows inside it.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Roll roll = nodes[i].roll;
    if (roll.outcome == Outcome::lost) fault("the character is lost at", roll.cell);
    if (roll.outcome == Outcome::rests && !nextColumn(roll.cell, {})) fault("the character is stranded at", roll.cell);
    if (roll.outcome != Outcome::leaves) continue;
    Cell next = *resolve(roll.cell);
    if (next.levelNum == arrival.levelNum) {
      const Cell lift = *resolve(offsetBy(next, 1, 0));
      const int rise = findEntry(chain_.levels[lift.levelNum - 1].at(lift.row, lift.column), ElementKind::lift)->cells;
      // Over a lift in row 9 with 4 cells, the character rises from row 8 to row 4, just above the
      // platform.
      next = resolve(offsetBy(next, -rise, 0)).value_or(next);
    }
    if (next.levelNum == arrival.levelNum && next.row < roll.cell.row) {
      // The lift ends in this same level, and the way goes on from its top.
      for (Node node : search(next, sweets)) {
        node.roll.sweets |= roll.sweets;
        // Nodes at the boarding cell are left out, or the same ride would be added again without
        // end. The parents of added nodes count in the other search, so only the rolls are of use
        // here.
        if (node.roll.cell != roll.cell) nodes.push_back(node);
      }
      continue;
    }
    if (std::popcount(roll.sweets) > std::popcount(mostSweets)) mostSweets = roll.sweets;
    arrivals.push_back(next);
  }
  for (std::size_t i = 0; i < sweets.size(); ++i) {
    // If the best way out has the bits 101, the second of three sweets is reported. Without a way
    // out, all of them are.
    if ((mostSweets >> i & 1) == 0) fault("no way out passes the sweet at", sweets[i]);
  }
  return arrivals;
}

std::vector<std::string> Routes::faults() const {
  std::vector<std::string> faults;
  const Cell start = chain_.levels.front().charInitCell;
  std::vector<Cell> arrivals{{start.row, start.column, 1}};
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    const int levelNum = arrivals[i].levelNum;
    if (levelNum == std::ssize(chain_.levels)) continue;
    const LevelTable& level = chain_.levels[levelNum - 1];
    std::vector<Cell> next;
    if (level.isRunner) {
      next = checkRunner(arrivals[i], faults);
    } else if (level.exitCell) {
      const Side side = chain_.levels[levelNum].side;
      const Cell gate{level.exitCell->row, level.exitCell->column, levelNum};
      // If no level holds the cell beyond the gate, the gate itself stands in and is filtered out
      // below, as its level is not a later one.
      next = {
          resolve(offsetBy(gate, side == Side::bottom, (side == Side::right) - (side == Side::left))).value_or(gate)};
    }
    for (const Cell& cell : next) {
      // Only later levels join the list, and each cell once, so the loop comes to an end.
      if (cell.levelNum > levelNum && std::ranges::count(arrivals, cell) == 0) arrivals.push_back(cell);
    }
  }
  return faults;
}

}  // namespace wz::puzzles
