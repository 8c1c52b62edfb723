/*
 * Runs one command of the puzzle tool: run picks it by its name and the number of arguments, and
 * the command prints what it finds or, for fill, rewrites the file. Commands with options work on
 * their own copy of the arguments, since takeOption cuts options out of the list until the file
 * and the names of sketches are left. Failures travel as exceptions up to main, which prints them
 * and returns 1; a command line that fits no command gets the usage text and 2.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "levels/levels.h"
#include "puzzles/explore/explorer.h"
#include "puzzles/model/analysis.h"
#include "puzzles/model/routes.h"
#include "puzzles/report/report.h"
#include "runtime/core/log.h"
#include "runtime/system/files.h"

namespace wz::puzzles {
namespace {

constexpr const char* kUsage = R"(usage: puzzles COMMAND (see docs/puzzles.md)

  report [CHAPTER DIFFICULTY]        a line of JSON for each puzzle of the game, or of one chain
  check FILE [--chapter N]           what the model makes of each puzzle in a file; with a chapter, of its runners too
  fill FILE                          writes a solution under each puzzle of the file that has none
  explore FILE [SKETCH...]           layouts that meet the sketches in a file
          [--seed N] [--tries N] [--keep N] [--steps N]
)";

using Args = std::vector<std::string>;

std::string readFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  // An empty file only sets the fail bit of the string stream, so it gives an empty string and no
  // exception.
  return (std::ostringstream() << file.rdbuf()).str();
}

// Returns the number after the option and erases both, so {"f", "--seed", "3"} leaves {"f"} and
// gives 3. std::stoi throws for a word that does not begin with a number, which ends the program
// by way of main.
int takeOption(Args& args, std::string_view name, int fallback) {
  const auto found = std::ranges::find(args, name);
  if (found == args.end() || found + 1 == args.end()) return fallback;
  // Read before the erase, which invalidates found.
  const int value = std::stoi(found[1]);
  args.erase(found, found + 2);
  return value;
}

int report(const Args& args) {
  const Files files(desktopFolders("wuzzlets"));
  Log log;
  const Levels levels(files, log);
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::hard}) {
      // Compares the arguments as text with the chapter number and the word that toString gives;
      // without arguments every chain passes.
      if (!args.empty() && args != Args{std::to_string(chapter), std::string(toString(difficulty))}) continue;
      for (const PuzzleReport& puzzle : reportChain(levels.loadChapter(difficulty, {.chapter = chapter}))) {
        fmt::print("{}\n", toJson(chapter, difficulty, puzzle));
      }
    }
  }
  return 0;
}

int check(Args args) {
  // 0 stands for no chapter given: the table is then built as for chapter 1, and the faults of
  // table and routes are left out at the end.
  const int chapter = takeOption(args, "--chapter", 0);
  const ChapterTable chain = buildTable(readFile(args.at(0)), {.chapter = std::max(chapter, 1)});
  for (const PuzzleReport& puzzle : reportChain(chain)) {
    // No moves means no solution. This is asked first, so an unsolvable puzzle is never called
    // walkable as well.
    const char* verdict = puzzle.moves == 0 ? ", UNSOLVABLE" : puzzle.walkable ? ", CAN BE WALKED THROUGH" : "";
    fmt::print("level {}, puzzle {}: {} moves{}: {}\n", puzzle.level, puzzle.puzzle, puzzle.moves, verdict,
               describe(puzzle.events));
    if (!puzzle.unused.empty()) fmt::print("  UNUSED {}\n", fmt::join(puzzle.unused, "; "));
    if (!puzzle.leaks.empty()) fmt::print("  LEAKS at {}\n", fmt::join(puzzle.leaks, " "));
    if (puzzle.events & kDelicateEvents) fmt::print("  DELICATE {}\n", describe(puzzle.events & kDelicateEvents));
  }
  if (chapter == 0) return 0;
  for (const TableFault& fault : chain.faults) fmt::print("line {}: {}\n", fault.line, fault.reason);
  for (const std::string& fault : Routes(chain, chapter).faults()) fmt::print("{}\n", fault);
  // The exit code is 0 even when faults were printed; they show in the output alone.
  return 0;
}

int fill(const std::string& path) {
  // The new text is complete before the stream below opens the file, because opening empties it. A
  // failure while reading or solving thus leaves the file as it was.
  const std::string filled = withSolutions(readFile(path));
  std::ofstream(path) << filled;
  return 0;
}

// As a level of a chain's file.
void printProposal(const Sketch& sketch, const Proposal& proposal) {
  // The layout must have a board. The copy needs a name of its own, as Analysis keeps only a
  // reference to it.
  const Board board = *proposal.layout.board();
  const Analysis analysis(board, kMaxExploredStates);
  const auto path = analysis.shortestWithout(sketch.avoided);
  // Nothing is printed when the graph holds no solution free of the avoided events. Past this
  // point shortest() holds a path too, as it searches the same graph without that limit.
  if (!path) return;
  fmt::print("puzzle bottom  // {}, cost {:.0f}, {} moves: {}\n", sketch.name, proposal.verdict.cost(),
             analysis.shortest()->size(), describe(eventsOf(*path)));
  if (!proposal.verdict.faults.empty()) fmt::print("// FAULTS: {}\n", fmt::join(proposal.verdict.faults, "; "));
  for (const std::string& line : sketch.levelLines) fmt::print("{}\n", line);
  fmt::print("{}\n", fmt::join(proposal.layout.picture(), "\n"));
  // The separator carries the mark to the second and later lines: "tap lever" and "wait rack"
  // become "> tap lever" and "> wait rack".
  fmt::print("> {}\n\n", fmt::join(writeSolution(board, analysis.graph(), *path), "\n> "));
}

int exploreSketches(Args args) {
  // Options are taken out first, so that whatever follows the file can be read as names of
  // sketches.
  const int seed = takeOption(args, "--seed", 1);
  const int tries = takeOption(args, "--tries", 6);
  const int keep = takeOption(args, "--keep", 2);
  const int steps = takeOption(args, "--steps", 25000);
  for (const Sketch& sketch : readSketches(readFile(args.at(0)))) {
    if (args.size() > 1 && std::find(args.begin() + 1, args.end(), sketch.name) == args.end()) continue;
    std::vector<Proposal> proposals;
    for (int i = 0; i < tries; ++i) {
      // Each try has its own seed: with 6 tries, seed 1 uses 6 to 11 and seed 2 uses 12 to 17, so
      // runs with different seeds and the same number of tries share none.
      if (auto proposal = explore(sketch, seed * tries + i, steps)) proposals.push_back(*proposal);
    }
    if (proposals.empty()) fmt::print(stderr, "no room for the pieces of {}\n", sketch.name);
    // Cheapest first, so that the loop below prints the best; fewer than keep are left when most
    // tries fail.
    std::ranges::sort(proposals, {}, [](const Proposal& proposal) { return proposal.verdict.cost(); });
    for (int i = 0; i < std::min<int>(keep, std::ssize(proposals)); ++i) printProposal(sketch, proposals[i]);
    // Brings out the results of this sketch before the search for the next one, even when the
    // output goes to a file or a pipe.
    std::fflush(stdout);
  }
  return 0;
}

int run(const std::string& command, const Args& args) {
  // A chain is named by chapter and difficulty together, so a single argument falls through to the
  // usage text.
  if (command == "report" && (args.empty() || args.size() == 2)) return report(args);
  if (command == "check" && !args.empty()) return check(args);
  if (command == "fill" && args.size() == 1) return fill(args[0]);
  if (command == "explore" && !args.empty()) return exploreSketches(args);
  fmt::print(stderr, "{}", kUsage);
  return 2;
}

}  // namespace
}  // namespace wz::puzzles

int main(int argc, char** argv) {
  try {
    // Without a command both ends of the range are argv + 1, which gives no arguments; for "check
    // f" it begins at argv + 2 and holds "f".
    return wz::puzzles::run(argc > 1 ? argv[1] : "", {argv + std::min(argc, 2), argv + argc});
  } catch (const std::exception& fault) {
    fmt::print(stderr, "puzzles: {}\n", fault.what());
    return 1;
  }
}
