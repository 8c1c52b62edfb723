#pragma once

#include <stdexcept>

#include "playtest/session.h"
#include "playtest/solve/finger.h"
#include "puzzles/model/routes.h"

namespace wz {

class CommonLevel;
class GameScene;
class LevelCharacter;
class Words;

namespace rule {
struct ChapterRule;
}

// Says in which level and at which move the play went wrong.
class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays the game that is on a session's screen, with touches alone: puzzles by their stored solutions, runner levels by
// finding its way. Each call throws a PlayFailure when the game does not do as it should, declares a trap or resets.
class Player {
 public:
  Player(Session& session, std::optional<std::uint64_t> sloppySeed);

  // From wherever the character is, out through the chamber's door, with every sweet on the way.
  void playChapter();
  // Through the runner levels up to the next puzzle or the chamber.
  void runToPuzzle();
  // Until the character has left through the gate.
  void solvePuzzle();
  // First plays each of the puzzle's ways of losing, which must end in a trap, and resets; then solves it. Each of the
  // level's own rules must have met its case: a trap in one of those ways, a steer in a fall of the solution.
  void proveRulesAndSolve();
  // Makes the first half of the solution's moves, then uses the reset button.
  void playHalfAndReset();
  void reset();

  // The most strokes that one drag of a stored move has taken in this process, and where.
  struct Strokes {
    int count = 0;
    std::string where;
  };
  static const Strokes& mostStrokes() { return mostStrokes_; }
  // The stored drags not played in this process because their piece had already got where they take it.
  static int dragsFoundDone() { return dragsFoundDone_; }

  bool wantsSweets = true;    // leaving one behind is then a failure
  Side door = Side::right;    // of the chamber: the left one leads to the wardrobe
  std::optional<Ms> stopsAt;  // fails at that time, in the middle of whatever it does

 private:
  CommonLevel& commonLevel() const;
  LevelCharacter& character() const;
  const LevelTable& level() const;
  [[noreturn]] void fail(std::string_view what) const;
  void watch();

  void provokeTrap(std::span<const SolutionLine> moves);
  std::vector<const rule::ChapterRule*> ownRules() const;  // the level's, in order
  std::vector<int> timesRulesMet() const;                  // by each of its own rules
  void playMove(const SolutionLine& move);
  void playDrag(Words& words);
  void playWait(const std::string& what);
  void dragToColumn(MovableBlock& piece, int column);
  void noteStrokes(int strokes);
  void leaveThroughGate();
  void runThroughLevel();
  std::vector<Cell> sweetsLeft(int levelNum) const;
  void playChamber();

  Session& session_;
  Ref<GameScene> scene_;
  ChapterTable chain_;
  puzzles::Routes routes_;
  Hand hand_;
  Finger finger_;
  bool sloppy_;
  int levelNum_ = 0;   // being played
  std::string doing_;  // for a failure's message
  bool resetting_ = false;
  bool losing_ = false;   // on purpose: a trap is what it wants
  bool leaving_ = false;  // out of the chamber's open doors, where the game may end in the middle of a stroke
  static Strokes mostStrokes_;
  static int dragsFoundDone_;
};

}  // namespace wz
