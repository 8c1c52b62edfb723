/*
 * Keeps a light index of the chains, which holds for each level only whether it is a runner, and
 * answers the questions about counts and numbers from it. initLevels fills the index for one
 * difficulty and has to run before those questions make sense; until then they give their fallback
 * answers. loadChapter does not use the index but reads the whole text again. Both ways get their
 * text from chainText, so a chain set by replaceChain shows up in the index and in the loaded
 * table alike.
 */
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

// Numbers outside the chain answer false, so callers may pass a level unchecked.
bool isPuzzle(const Chain& chain, int level) {
  return level >= 1 && level <= sizeOf(chain) && !chain[level - 1].isRunner;
}

// The level must lie between 0 and the chain's size, as the iterator is moved without a check. For
// puzzle, runner, puzzle, level 3 gives 2.
int puzzlesUpTo(const Chain& chain, int level) {
  return static_cast<int>(
      std::count_if(chain.begin(), chain.begin() + level, [](IndexRecord record) { return !record.isRunner; }));
}

}  // namespace

Levels::Levels(const Files& files, Log& log) : files_(files), log_(log) {}

void Levels::initLevels(Difficulty difficulty) {
  // Clearing first lets the index be built again without doubling it. A chapter that cannot be
  // read still gets an empty chain below, which keeps chapter n at place n - 1.
  index_[difficulty].clear();
  for (int chapter = 1; chapter <= kNumChapters; ++chapter)
    index_[difficulty].push_back(indexChain(difficulty, chapter));
}

ChapterTable Levels::loadChapter(Difficulty difficulty, const BuildTableRequest& request) const {
  log_.debug("----------------CHAPTER {} - {}-------------------------", request.chapter,
             difficulty == Difficulty::easy ? "EASY" : "HARD");
  const std::optional<std::string> text = chainText(difficulty, request.chapter);
  if (!text) log_.print("ERROR: {} cannot be read", chainFileName(difficulty, request.chapter));
  // An unreadable file is built as an empty text, so the caller gets a table in any case and the
  // faults found in it are logged as well.
  ChapterTable table = buildTable(text.value_or(""), request);
  for (const TableFault& fault : table.faults) {
    log_.print("ERROR: {}:{}: {}", chainFileName(difficulty, request.chapter), fault.line, fault.reason);
  }
  return table;
}

void Levels::replaceChain(Difficulty difficulty, int chapter, std::string text) {
  // The text has to be stored before indexing, because indexChain fetches it through chainText. If
  // the index is not built yet, storing is all that happens, and initLevels picks the text up
  // later.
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
  // The fallback is for chapters outside the index only. A chapter whose chain is empty answers 0.
  return chain ? puzzlesUpTo(*chain, sizeOf(*chain)) : kFallbackPuzzles;
}

int Levels::getTotalLevels(Difficulty difficulty, int chapter) const {
  const Chain* chain = findChain(difficulty, chapter, "ERROR: in levels/getTotalLevels chapterNum is out of limits");
  return chain ? sizeOf(*chain) : kFallbackLevels;
}

int Levels::levelFromPuzzleNum(Difficulty difficulty, int chapter, int puzzle) const {
  const Chain* chain = findChain(difficulty, chapter, "In levels/levelFromPuzzleNum, levels are nil or empty");
  for (int level = 1, count = 0; chain && level <= sizeOf(*chain); ++level) {
    // The count goes up at puzzles only. With runner, puzzle, runner, puzzle, asking for puzzle 2
    // passes level 2 with a count of 1 and returns level 4.
    if (isPuzzle(*chain, level) && ++count == puzzle) return level;
  }
  return 1;
}

int Levels::puzzleFromLevelNum(Difficulty difficulty, int chapter, int level) const {
  const Chain* chain = findChain(difficulty, chapter, "In levels/puzzleFromLevelNum, levels are nil or empty");
  if (!chain) return 1;
  // A level number outside the chain answers 0, just as a runner does.
  return isPuzzle(*chain, level) ? puzzlesUpTo(*chain, level) : 0;
}

int Levels::nearestPuzzleLevel(Difficulty difficulty, int chapter, int level) const {
  const Chain* chain = findChain(difficulty, chapter, "In levels/puzzleFromLevelNum, levels are nil or empty");
  if (!chain) return 1;
  int nearest = 0;
  // Each puzzle passed replaces the one before, until one reaches the level. With puzzles at 1, 4
  // and 6 in a chain of 7, level 2 gives 4, and level 7 runs to the end and gives 6.
  for (int candidate = 1; candidate <= sizeOf(*chain) && nearest < level; ++candidate) {
    if (isPuzzle(*chain, candidate)) nearest = candidate;
  }
  return nearest;
}

std::optional<std::string> Levels::chainText(Difficulty difficulty, int chapter) const {
  // A replacement wins even if it is empty; the file is then not read at all.
  if (const auto replaced = replacedChains_.find({difficulty, chapter}); replaced != replacedChains_.end())
    return replaced->second;
  return files_.read(chainFileName(difficulty, chapter), Folder::resources, kLargestChainFile);
}

// An unreadable file and a text without levels both give an empty chain. Only the log message
// tells them apart.
Chain Levels::indexChain(Difficulty difficulty, int chapter) const {
  const std::optional<std::string> text = chainText(difficulty, chapter);
  Chain chain;
  for (const bool isRunner : readRunnerFlags(text.value_or(""))) chain.push_back({isRunner});
  // Said once and as the file is read, since nobody could tap such a castle to find out.
  if (chain.empty()) {
    log_.print("ERROR: {}{}: its castle cannot be played, and the players' progress there is kept as it is",
               chainFileName(difficulty, chapter), text ? ":1: the chain has no levels" : " cannot be read");
  }
  return chain;
}

// The pointer leads into index_, so it must not be kept across initLevels, which clears the list.
// An unknown chapter gives null, which each caller turns into its own fallback.
const Chain* Levels::findChain(Difficulty difficulty, int chapter, const char* complaint) const {
  if (chapter >= 1 && chapter <= getTotalChapters(difficulty)) return &index_[difficulty][chapter - 1];
  log_.debug("{}", complaint);
  return nullptr;
}

}  // namespace wz
