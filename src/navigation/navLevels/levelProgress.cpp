/*
 * Copies a player's progress out of the profile and answers from that copy which puzzles are open
 * and which one a castle starts.
 */
#include "navigation/navLevels/levelProgress.h"

#include <algorithm>

#include "profiles/profile.h"

namespace wz {

LevelProgress::LevelProgress(const Profile& profile)
    : difficulty(profile.gameDifficulty()),
      allUnlocked(profile.getAllLevelsUnlocked()),
      next{profile.puzzleProgress().chapter, profile.puzzleProgress().level + 1},
      lastPlayed(profile.puzzleLastPlayed()) {}

bool LevelProgress::isOpen(PuzzleID puzzle) const {
  // Chapters are compared first: with next at 3-5, 2-9 and 3-5 are open, 3-6 is not.
  return allUnlocked || puzzle.chapter < next.chapter || (puzzle.chapter == next.chapter && puzzle.level <= next.level);
}

int LevelProgress::substituteLevelToTap(int chapter, int totalPuzzles) const {
  int level = chapter == lastPlayed.chapter ? lastPlayed.level : 1;
  if (!allUnlocked && chapter == next.chapter) level = next.level;
  // next.level is one past the last solved and may exceed the chapter: 11 of 10 becomes 10.
  return std::max(1, std::min(level, totalPuzzles));
}

}  // namespace wz
