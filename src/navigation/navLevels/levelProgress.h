#pragma once

#include "foundation/difficulty.h"
#include "profiles/profileRecord.h"

namespace wz {

class Profile;

// What the levels screen shows of a player, read once when its pages are built.
struct LevelProgress {
  explicit LevelProgress(const Profile& profile);

  bool isLocked(int chapter) const { return !allUnlocked && chapter > next.chapter; }
  bool isOpen(PuzzleID puzzle) const;
  // The dragon waits at the castle that is still to be finished, and in the end at all of them.
  bool hasDragon(int chapter) const { return allUnlocked || chapter == next.chapter; }
  // The puzzle that a tap on the chapter's castle starts.
  int substituteLevelToTap(int chapter, int totalPuzzles) const;

  Difficulty difficulty;
  bool allUnlocked;
  PuzzleID next;  // the first puzzle not yet solved
  PuzzleID lastPlayed;
};

}  // namespace wz
