#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/difficulty.h"
#include "levels/chapterTable.h"

namespace wz {

class Files;
class Log;

// What the index keeps of a level.
struct IndexRecord {
  bool isRunner = false;
};

// For each chapter, its levels in play order.
using ChaptersIndex = std::vector<std::vector<IndexRecord>>;

// The level catalogue: counts and numbers the levels of every chapter, and loads a chapter for a game.
// A level's number is its place in the chain; a puzzle's number counts puzzle levels only. Both start at 1.
class Levels {
 public:
  Levels(const Files& files, Log& log);

  // Builds the index of one difficulty. Both are needed before the profiles load.
  void initLevels(Difficulty difficulty);

  // Reads a chain afresh and logs its faults with file and line.
  ChapterTable loadChapter(Difficulty difficulty, const BuildTableRequest& request) const;

  // Puts a text in the place of a chain's file, for tests and tools.
  void replaceChain(Difficulty difficulty, int chapter, std::string text);

  // In the resources folder: "level_data/levelTable_ch1/easy.txt".
  static std::string chainFileName(Difficulty difficulty, int chapter);

  const ChaptersIndex& getChaptersIndex(Difficulty difficulty) const { return index_[difficulty]; }
  int getTotalChapters(Difficulty difficulty) const;
  // False for a chapter whose chain could not be read, or holds no level: nothing is known of its levels.
  bool isChainKnown(Difficulty difficulty, int chapter) const;
  int getTotalPuzzles(Difficulty difficulty, int chapter) const;
  int getTotalLevels(Difficulty difficulty, int chapter) const;

  // Level 1 when the chapter has no such puzzle.
  int levelFromPuzzleNum(Difficulty difficulty, int chapter, int puzzle) const;
  // The level's puzzle number; 0 for a runner level.
  int puzzleFromLevelNum(Difficulty difficulty, int chapter, int level) const;
  // The level number of the first puzzle at or after the level, else of the last one before it, else 0.
  int nearestPuzzleLevel(Difficulty difficulty, int chapter, int level) const;

 private:
  // Nothing when the chain's file cannot be read.
  std::optional<std::string> chainText(Difficulty difficulty, int chapter) const;
  std::vector<IndexRecord> indexChain(Difficulty difficulty, int chapter) const;
  const std::vector<IndexRecord>* findChain(Difficulty difficulty, int chapter, const char* complaint) const;

  const Files& files_;
  Log& log_;
  PerDifficulty<ChaptersIndex> index_;
  std::map<std::pair<Difficulty, int>, std::string> replacedChains_;
};

}  // namespace wz
