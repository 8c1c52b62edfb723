// A profile's name and its progress. Collectibles and body parts have files of their own.
#include "profiles/profile.h"

#include <algorithm>
#include <utility>

#include "levels/levels.h"

namespace wz {
namespace {

// In UTF-8 each byte of a character after its first has 10 as its top two bits. An é is C3 A9:
// masked with C0, the first byte gives C0 and the second 80, so only the second continues a
// character.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

// Cuts by bytes, then steps back to where a character starts, so that none is split. With a limit
// of 10, a name whose tenth and eleventh bytes form an é is cut to 9 bytes. The result is a view
// into the name given and lasts no longer than that.
std::string_view cutName(std::string_view name) {
  std::size_t length = std::min<std::size_t>(name.size(), kMaxNameCharacters);
  while (length > 0 && length < name.size() && continuesCharacter(name[length])) --length;
  return name.substr(0, length);
}

std::string getDefaultProfileName(int id) {
  return id >= 1 && id <= Settings::getMaxNumProfiles() ? "Player " + std::to_string(id) : "Player";
}

// The order matters: each step relies on what the steps before it have repaired.
Profile::Profile(const ProfileContext& context, int id, ProfileRecord stored)
    : context_(context), id_(id), record_(std::move(stored)) {
  // The default goes into the record first, because `setName` keeps what is there when the stored
  // name is empty.
  setName(std::exchange(record_.name, getDefaultProfileName(id)));
  repairProgress();
  for (const Difficulty difficulty : kDifficulties) {
    // Of a chapter whose levels could not be read nothing can be checked, and nothing is lost.
    const PuzzleID lastPlayed = puzzleLastPlayed(difficulty);
    // A chapter that does not exist is passed on all the same: `validatePuzzleID` replaces it
    // without looking at its levels.
    if (!hasChapter(lastPlayed.chapter, difficulty) || context_.levels.isChainKnown(difficulty, lastPlayed.chapter))
      setPuzzleLastPlayed(lastPlayed, difficulty);
    repairSweetsBugs(difficulty);
  }
  repairWonParts();
  setChars(std::move(record_.chars));
  setPlayCharNum(record_.playCharNum);
}

void Profile::setName(std::string_view name) {
  if (const std::string_view cut = cutName(name); !cut.empty()) record_.name = std::string(cut);
}

// The level here is the number of puzzles solved, not the next one to play. With 3 chapters
// completed and 4 puzzles solved in the next, the result is {4, 4}. Once everything is completed,
// it is the last chapter with its current count.
PuzzleID Profile::puzzleProgress(std::optional<Difficulty> difficulty) const {
  const int chapter = getAllLevelsUnlocked(difficulty) ? context_.levels.getTotalChapters(resolve(difficulty))
                                                       : record_.progress[resolve(difficulty)].chaptersUnlocked + 1;
  return {chapter, puzzlesSolvedInChapter(chapter, difficulty)};
}

int Profile::puzzlesSolvedInChapter(int chapter, std::optional<Difficulty> difficulty) const {
  const Difficulty mode = resolve(difficulty);
  return hasChapter(chapter, mode) ? record_.progress[mode].puzzleProgressTable[chapter - 1] : 0;
}

void Profile::setPuzzleProgress(PuzzleID solved, std::optional<Difficulty> difficulty) {
  const Difficulty mode = resolve(difficulty);
  const auto [chapter, level] = validatePuzzleID(solved, mode);
  Progress& progress = record_.progress[mode];
  int& count = progress.puzzleProgressTable.at(chapter - 1);
  // Only the puzzle right after the count moves it. With 4 solved, level 5 counts, while 3 (a
  // replay) or 7 (a jump) changes nothing.
  if (level != count + 1) return;

  const bool wasLastPuzzle = level >= context_.levels.getTotalPuzzles(mode, chapter);
  // A finished chapter starts again from 0, and that it was finished is kept in
  // `chaptersUnlocked`. In a chapter of 10, solving the ninth puzzle stores 9 and solving the
  // tenth stores 0.
  count = wasLastPuzzle ? 0 : level;
  // Finishing an earlier chapter once more unlocks nothing.
  if (!wasLastPuzzle || chapter != progress.chaptersUnlocked + 1) return;
  if (hasChapter(chapter + 1, mode)) {
    progress.chaptersUnlocked = chapter;
  } else {
    progress.chaptersUnlocked = kAllChaptersCompleted;
    std::fill(progress.puzzleProgressTable.begin(), progress.puzzleProgressTable.end(), 0);
  }
}

bool Profile::getAllLevelsUnlocked(std::optional<Difficulty> difficulty) const {
  return record_.progress[resolve(difficulty)].chaptersUnlocked == kAllChaptersCompleted;
}

PuzzleID Profile::puzzleLastPlayed(std::optional<Difficulty> difficulty) const {
  return record_.progress[resolve(difficulty)].puzzleLastPlayed;
}

// Earlier chapters may be chosen freely, but the mark goes no further than the first unsolved
// puzzle. If {3, 4} is reached, {3, 9} becomes {3, 5} and {5, 2} becomes {3, 2}.
void Profile::setPuzzleLastPlayed(PuzzleID puzzle, std::optional<Difficulty> difficulty) {
  const Difficulty mode = resolve(difficulty);
  puzzle = validatePuzzleID(puzzle, mode);
  const PuzzleID reached = puzzleProgress(mode);
  if (!getAllLevelsUnlocked(mode) && puzzle.chapter >= reached.chapter) {
    puzzle = {reached.chapter, std::min(puzzle.level, reached.level + 1)};
  }
  record_.progress[mode].puzzleLastPlayed = puzzle;
}

// The limit in `setPuzzleLastPlayed` applies here too, so a solved puzzle must be recorded first.
// With 4 solved in the chapter reached, a step from 5 to 6 stays at 5 until the fifth is counted.
// After the last chapter it goes back to the first.
void Profile::advancePuzzleLastPlayed(std::optional<Difficulty> difficulty) {
  const Difficulty mode = resolve(difficulty);
  const auto [chapter, level] = puzzleLastPlayed(mode);
  if (level < context_.levels.getTotalPuzzles(mode, chapter)) {
    setPuzzleLastPlayed({chapter, level + 1}, mode);
  } else {
    setPuzzleLastPlayed({hasChapter(chapter + 1, mode) ? chapter + 1 : 1, 1}, mode);
  }
}

bool Profile::hasChapter(int chapter, Difficulty difficulty) const {
  return chapter >= 1 && chapter <= context_.levels.getTotalChapters(difficulty);
}

// A chapter out of range gives the default `PuzzleID`, while a level out of range keeps its
// chapter and becomes 1. The chapter is checked first, so totals are asked only of chapters that
// exist.
PuzzleID Profile::validatePuzzleID(PuzzleID puzzle, Difficulty difficulty) const {
  if (!hasChapter(puzzle.chapter, difficulty)) return {};
  if (puzzle.level < 1 || puzzle.level > context_.levels.getTotalPuzzles(difficulty, puzzle.chapter))
    return {puzzle.chapter, 1};
  return puzzle;
}

void Profile::repairProgress() {
  // A short table was saved before chapters were added to the game: whoever had finished it goes on with those. A table
  // that is no list at all has the full length (see `decodeProfileFile`), and tells nothing of the sort.
  std::optional<int> missingChapters;
  for (const Difficulty difficulty : kDifficulties) {
    std::vector<int>& counts = record_.progress[difficulty].puzzleProgressTable;
    const int chapters = context_.levels.getTotalChapters(difficulty);
    const int stored = static_cast<int>(counts.size());
    if (stored < chapters) missingChapters = chapters - stored;
    // A table that is too long is dropped and starts from zeros, while a short one keeps its
    // counts and gains zeros at the end.
    if (stored > chapters) counts.clear();
    counts.resize(chapters);
    for (int chapter = 1; chapter <= chapters; ++chapter) {
      int& count = counts[chapter - 1];
      if (!context_.levels.isChainKnown(difficulty, chapter)) continue;
      // A count equal to the total is out of range as well, since a finished chapter is stored as
      // 0.
      if (count < 0 || count >= context_.levels.getTotalPuzzles(difficulty, chapter)) count = 0;
    }
  }
  // A second loop, because it needs `missingChapters`, which is settled only when the tables of
  // all difficulties have been measured.
  for (const Difficulty difficulty : kDifficulties) {
    int& completed = record_.progress[difficulty].chaptersUnlocked;
    const int chapters = context_.levels.getTotalChapters(difficulty);
    // With 8 chapters and a stored table of 6, a number out of range becomes 6, so that chapter 7
    // is next. If no table was short, it becomes the mark for all chapters completed.
    if (completed < 0 || completed >= chapters)
      completed = missingChapters ? chapters - *missingChapters : kAllChaptersCompleted;
  }
}

}  // namespace wz
