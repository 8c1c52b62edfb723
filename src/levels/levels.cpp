#include "levels/levels.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/core/log.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

// Some sixty times the longest chain that the game ships.
constexpr std::size_t kLargestChainFile = std::size_t{1} << 20;

// What the totals answer for a chapter that does not exist.
constexpr int kFallbackPuzzles = 10;
constexpr int kFallbackLevels = 12;

using Chain = std::vector<IndexRecord>;

int sizeOf(const Chain& chain) { return static_cast<int>(chain.size()); }

bool isPuzzle(const Chain& chain, int level) {
  return level >= 1 && level <= sizeOf(chain) && !chain[level - 1].isRunner;
}

int puzzlesUpTo(const Chain& chain, int level) {
  return static_cast<int>(
      std::count_if(chain.begin(), chain.begin() + level, [](IndexRecord record) { return !record.isRunner; }));
}

}  // namespace

Levels::Levels(const Files& files, Log& log) : files_(files), log_(log) {}

void Levels::initLevels(Difficulty difficulty) {
  index_[difficulty].clear();
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    index_[difficulty].push_back(indexChain(difficulty, chapter));
    if (!isChainKnown(difficulty, chapter)) {
      log_.print(
          "ERROR: {} gives no level: its castle cannot be played, and the players' progress there is kept as it is",
          chainFileName(difficulty, chapter));
    }
  }
}

ChapterTable Levels::loadChapter(Difficulty difficulty, const BuildTableRequest& request) const {
  log_.debug("----------------CHAPTER {} - {}-------------------------", request.chapter,
             difficulty == Difficulty::easy ? "EASY" : "HARD");
  ChapterTable table = buildTable(chainText(difficulty, request.chapter), request);
  for (const TableFault& fault : table.faults) {
    log_.print("ERROR: {}:{}: {}", chainFileName(difficulty, request.chapter), fault.line, fault.reason);
  }
  return table;
}

void Levels::replaceChain(Difficulty difficulty, int chapter, std::string text) {
  replacedChains_[{difficulty, chapter}] = std::move(text);
  if (chapter >= 1 && chapter <= getTotalChapters(difficulty))
    index_[difficulty][chapter - 1] = indexChain(difficulty, chapter);
}

std::string Levels::chainFileName(Difficulty difficulty, int chapter) {
  return fmt::format("level_data/levelTable_ch{}/{}.txt", chapter, toString(difficulty));
}

int Levels::getTotalChapters(Difficulty difficulty) const { return static_cast<int>(index_[difficulty].size()); }

bool Levels::isChainKnown(Difficulty difficulty, int chapter) const {
  return chapter >= 1 && chapter <= getTotalChapters(difficulty) && !index_[difficulty][chapter - 1].empty();
}

int Levels::getTotalPuzzles(Difficulty difficulty, int chapter) const {
  const Chain* chain = findChain(difficulty, chapter, "ERROR: in levels/getTotalPuzzles chapterNum is out of limits");
  return chain ? puzzlesUpTo(*chain, sizeOf(*chain)) : kFallbackPuzzles;
}

int Levels::getTotalLevels(Difficulty difficulty, int chapter) const {
  const Chain* chain = findChain(difficulty, chapter, "ERROR: in levels/getTotalLevels chapterNum is out of limits");
  return chain ? sizeOf(*chain) : kFallbackLevels;
}

int Levels::levelFromPuzzleNum(Difficulty difficulty, int chapter, int puzzle) const {
  const Chain* chain = findChain(difficulty, chapter, "In levels/levelFromPuzzleNum, levels are nil or empty");
  for (int level = 1, count = 0; chain && level <= sizeOf(*chain); ++level) {
    if (isPuzzle(*chain, level) && ++count == puzzle) return level;
  }
  return 1;
}

int Levels::puzzleFromLevelNum(Difficulty difficulty, int chapter, int level) const {
  const Chain* chain = findChain(difficulty, chapter, "In levels/puzzleFromLevelNum, levels are nil or empty");
  if (!chain) return 1;
  return isPuzzle(*chain, level) ? puzzlesUpTo(*chain, level) : 0;
}

int Levels::nearestPuzzleLevel(Difficulty difficulty, int chapter, int level) const {
  const Chain* chain = findChain(difficulty, chapter, "In levels/puzzleFromLevelNum, levels are nil or empty");
  if (!chain) return 1;
  int nearest = 0;
  for (int candidate = 1; candidate <= sizeOf(*chain) && nearest < level; ++candidate) {
    if (isPuzzle(*chain, candidate)) nearest = candidate;
  }
  return nearest;
}

std::string Levels::chainText(Difficulty difficulty, int chapter) const {
  if (const auto replaced = replacedChains_.find({difficulty, chapter}); replaced != replacedChains_.end())
    return replaced->second;
  const std::string name = chainFileName(difficulty, chapter);
  auto text = files_.read(name, Folder::resources, kLargestChainFile);
  if (!text) log_.print("ERROR: {} cannot be read", name);
  return std::move(text).value_or("");
}

Chain Levels::indexChain(Difficulty difficulty, int chapter) const {
  Chain chain;
  for (const bool isRunner : readRunnerFlags(chainText(difficulty, chapter))) chain.push_back({isRunner});
  // Said as the file is read, since nobody could tap such a castle to find out.
  if (chain.empty()) log_.print("ERROR: {}:1: the chain has no levels", chainFileName(difficulty, chapter));
  return chain;
}

const Chain* Levels::findChain(Difficulty difficulty, int chapter, const char* complaint) const {
  if (chapter >= 1 && chapter <= getTotalChapters(difficulty)) return &index_[difficulty][chapter - 1];
  log_.debug("{}", complaint);
  return nullptr;
}

}  // namespace wz
