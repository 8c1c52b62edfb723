/*
 * Plays the stored solutions and tallies how they fare. The command's words choose between every
 * chain, one chain and one puzzle, and a chain is tried whole before its puzzles are tried singly,
 * each of them in two ways. Every choice ends in the same loop, which runs one trial per seed and
 * adds to two running counts. The verdict rests on those counts, so it is asked for last.
 */
#include <fmt/core.h>

#include <filesystem>

#include "playtest/commands.h"
#include "playtest/solve/player.h"
#include "playtest/solve/trials.h"

namespace wz {
namespace {

class Solver {
 public:
  Solver(const SessionDef& def, bool sloppy, int seeds) : def_(def), sloppy_(sloppy), seeds_(seeds) {
    def_.echoLog = false;
    std::filesystem::create_directories(shots_);
  }

  void solveChain(int chapter, Difficulty difficulty) {
    // The count runs on over all chains, so the difference tells how this chain alone fared.
    const int failedBefore = failed_;
    attempt({chapter, difficulty, 1}, Trial::wholeChain, "whole");
    const int puzzles = countPuzzles(chapter, difficulty);
    for (int puzzle = 1; puzzle <= puzzles; ++puzzle) solvePuzzle({chapter, difficulty, puzzle});
    fmt::print("chapter {} {}: {} puzzles, {}\n", chapter, toString(difficulty), puzzles,
               failed_ == failedBefore ? "solved" : "FAILED");
    std::fflush(stdout);
  }

  void solvePuzzle(const GameStart& start) {
    attempt(start, Trial::resume, fmt::format("puzzle{}-resume", *start.puzzle));
    attempt(start, Trial::afterReset, fmt::format("puzzle{}-reset", *start.puzzle));
  }

  bool finish() const {
    fmt::print("{} passed, {} failed\n", passed_, failed_);
    // These figures are static in Player and cover the trials of all chains run so far, not just
    // the last one.
    if (const Player::Strokes& most = Player::mostStrokes(); most.count > 0) {
      fmt::print("the most strokes that a stored drag took: {}, in {}\n", most.count, most.where);
    }
    if (const int done = Player::dragsFoundDone(); done > 0) {
      fmt::print("stored drags left out because the piece had already got there by itself: {}\n", done);
    }
    return failed_ == 0;
  }

 private:
  int countPuzzles(int chapter, Difficulty difficulty) const {
    // A whole session is started just to ask its levels for the number, and ends on return.
    Session session({.game = GameStart{chapter, difficulty}});
    return session.app().levels().getTotalPuzzles(difficulty, chapter);
  }

  void attempt(const GameStart& start, Trial trial, std::string_view what) {
    SessionDef def = def_;
    def.game = start;
    // With a first seed of 1 and three seeds, the trials run with 1, 2 and 3. Counting in the copy
    // leaves def_ at its first seed for the next attempt.
    for (; def.seed < def_.seed + seeds_; ++def.seed) {
      const std::string name =
          fmt::format("chapter{}-{}-{}-seed{}", start.chapter, toString(start.difficulty), what, def.seed);
      const auto failure = runTrial({def, trial, sloppy_, shots_ / (name + ".png")});
      // The conditional yields the counter itself, not its value, so the increment lands in the
      // member.
      ++(failure ? failed_ : passed_);
      if (failure) fmt::print("{}: {}\n", name, *failure);
    }
  }

  SessionDef def_;
  bool sloppy_;
  int seeds_;
  std::filesystem::path shots_ = std::filesystem::canonical("/proc/self/exe").parent_path() / "failures";
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace

bool solveCommand(Words& words, const SessionDef& def) {
  const bool sloppy = words.takeFlag("--sloppy");
  Solver solver(def, sloppy, words.takeOption("--seeds", parseNumber<int>).value_or(1));
  if (words.empty()) {
    for (const GameStart& chain : allChains()) solver.solveChain(chain.chapter, chain.difficulty);
    return solver.finish();
  }

  GameStart start = takeChain(words);
  if (!words.empty()) start.puzzle = words.takeNumber<int>("the puzzle");
  words.expectEnd();
  // Without a puzzle number the words name a whole chain.
  start.puzzle ? solver.solvePuzzle(start) : solver.solveChain(start.chapter, start.difficulty);
  return solver.finish();
}

}  // namespace wz
