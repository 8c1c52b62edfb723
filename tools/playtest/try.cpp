/*
 * Tries out puzzles from a text file by really playing them. splitPuzzles cuts the text into
 * bodies, chainAround builds a small chain around each, and runTrial plays that chain. The answer
 * is true only if no puzzle failed.
 */
#include <fmt/core.h>

#include <sstream>

#include "playtest/commands.h"
#include "playtest/solve/trials.h"

namespace wz {
namespace {

constexpr std::string_view kChamber =
    "runner bottom\n#...@...#\n#.......#\n#.......#\n#.......#\n#.......#\nE.......E\n#########\n";

// Each from its heading, which is left out, to the next.
std::vector<std::pair<std::string, std::string>> splitPuzzles(const std::string& text) {
  // Lines before the first heading and empty lines are dropped.
  std::vector<std::pair<std::string, std::string>> puzzles;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("puzzle")) {
      puzzles.emplace_back(line, "");
    } else if (!puzzles.empty() && !line.empty()) {
      puzzles.back().second += line + '\n';
    }
  }
  return puzzles;
}

// The puzzle, a corridor beyond its gate that walls off the rest of that side, and a chamber.
std::string chainAround(const std::string& body, int chapter) {
  const std::string puzzle = "puzzle\n" + body;
  // A puzzle without an exit cell is treated as if its gate were in the bottom row.
  const Cell gate = buildTable(puzzle, {.chapter = chapter}).levels.front().exitCell.value_or(Cell{kMaxRows, 1});
  const bool below = gate.row == kMaxRows;
  std::string runner = fmt::format("runner {}\n", below ? "bottom" : gate.column == 1 ? "left" : "right");
  for (int row = 1; row <= kMaxRows; ++row) {
    // The corridor continues where the gate leads: in row 1 for a gate at the bottom, else in the
    // gate's own row. A gate in row 3 leaves row 3 open and walls off the others.
    const bool open = row == (below ? 1 : gate.row);
    runner += open ? "....@....\n" : "#########\n";
  }
  return fmt::format("{}{}{}", puzzle, runner, kChamber);
}

}  // namespace

bool tryCommand(Words& words, const SessionDef& commonDef) {
  const int chapter = words.takeOption("--chapter", parseNumber<int>).value_or(1);
  const int seeds = words.takeOption("--seeds", parseNumber<int>).value_or(8);
  const std::string text = readText(words.take("FILE"));
  words.expectEnd();

  bool allPassed = true;
  for (const auto& [heading, body] : splitPuzzles(text)) {
    SessionDef def = commonDef;
    def.echoLog = false;
    def.game = GameStart{.chapter = chapter, .chain = chainAround(body, chapter)};
    auto failure = runTrial({def, Trial::resume});
    // After the plain play come up to `seeds` sloppy ones, the first with the common seed and each
    // later one with the next. The first failure ends them.
    for (int i = 0; i < seeds && !failure; ++i, ++def.seed) failure = runTrial({def, Trial::resume, true});
    fmt::print("{}\n// {}\n{}\n", heading, failure ? "FAILED: " + *failure : "PLAYS", body);
    std::fflush(stdout);
    allPassed &= !failure;
  }
  return allPassed;
}

}  // namespace wz
