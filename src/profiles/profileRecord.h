#pragma once

#include <array>
#include <string>
#include <vector>

#include "bodyParts/catalogue.h"
#include "foundation/collectibleKind.h"
#include "foundation/difficulty.h"
#include "profiles/charData.h"
#include "profiles/sweetBugEntry.h"

namespace wz {

// A puzzle of a chapter. `level` counts puzzle levels only.
struct PuzzleID {
  int chapter = 1;
  int level = 1;

  bool operator==(const PuzzleID&) const = default;
};

// The most that any count of a profile can reach: far beyond any real count, and far enough from overflow to be added
// to.
inline constexpr int kLargestCount = 1'000'000'000;

// `chaptersUnlocked` once the last chapter is completed.
inline constexpr int kAllChaptersCompleted = -1;

// What a player has done in one difficulty. The lists hold one element for each chapter.
struct Progress {
  int chaptersUnlocked = 0;                // chapters completed, in order
  std::vector<int> puzzleProgressTable{};  // puzzles solved in order in the chapter's current run
  PuzzleID puzzleLastPlayed{};
  PerCollectible<std::vector<SweetBugList>> sweetsBugs{};
  PerCollectible<int> sweetsBugsWonNum{};  // gems do not count

  bool operator==(const Progress&) const = default;
};

// A player's own order of all the parts of one type. The first `wonNum` are won; gifts unlock the rest in turn.
struct WonParts {
  std::vector<std::string> order{};
  int wonNum = 0;

  bool operator==(const WonParts&) const = default;
};

// Everything that is kept about a player.
struct ProfileRecord {
  std::string name{};
  Difficulty gameDifficulty = Difficulty::easy;
  bool musicEnabled = true;
  PerDifficulty<Progress> progress{};
  std::array<WonParts, kWearableTypes.size()> wonParts{};
  std::vector<CharData> chars{};
  int playCharNum = 1;

  WonParts& parts(PartType type) { return wonParts.at(static_cast<std::size_t>(type)); }
  const WonParts& parts(PartType type) const { return wonParts.at(static_cast<std::size_t>(type)); }
  bool operator==(const ProfileRecord&) const = default;
};

}  // namespace wz
