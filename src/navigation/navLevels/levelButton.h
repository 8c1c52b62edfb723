#pragma once

#include "profiles/profileRecord.h"
#include "runtime/display/group.h"

namespace wz {

class Common;
struct LevelProgress;

// One numbered door under a castle. It takes its place in the rows by its number.
class LevelButton : public Group {
 public:
  struct Def {
    const Common& common;
    const LevelProgress& progress;
    PuzzleID puzzle;
    int totalPuzzles;  // in its chapter
  };

  static constexpr float kPressScale = 1.4f;

  LevelButton(Spawn spawn, const Def& def);

  const PuzzleID puzzle;
  const bool isUnlocked;

  float initX() const { return initX_; }

  // Draws the eye to it: when it is the one to play next, and when a castle has chosen it.
  void beckon();
  void pulse();
  // Drops it off the screen. The one that was started goes last.
  void fall(bool started);

 private:
  bool inFirstRow() const;

  float initX_ = 0;
};

}  // namespace wz
