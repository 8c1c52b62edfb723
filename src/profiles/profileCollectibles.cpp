// The sweets, spiders and bats that a profile has been dealt and has won.
#include <algorithm>
#include <utility>

#include "levels/levels.h"
#include "profiles/profile.h"

namespace wz {
namespace {

using State = SweetBugEntry::State;

constexpr std::string_view kUnknownSweetType = "unknown";

// The state must suit the kind: only a sweet can be `won`, only a bug can be `done`. A placed item
// also needs a row and column within the limits and a level below the chapter's total: with 10
// levels, 1 to 9 pass and 10 does not.
bool isValid(const SweetBugEntry& item, CollectibleKind kind, int totalLevels) {
  const auto [row, column, levelNum] = item.cell;
  switch (item.state) {
    case State::placed:
      return levelNum >= 1 && levelNum < totalLevels && row >= 1 && row <= kMaxRows && column >= 1 &&
             column <= kMaxColumns;
    case State::won:
      return kind == CollectibleKind::sweets;
    case State::done:
      return kind != CollectibleKind::sweets;
    case State::invalid:
      break;
  }
  return false;
}

}  // namespace

const SweetBugList& Profile::sweetsBugs(CollectibleKind kind, int chapter) const {
  // Static because the result is a reference, which an empty local list would not outlive.
  static const SweetBugList kNone;
  return hasChapter(chapter, gameDifficulty()) ? record_.progress[gameDifficulty()].sweetsBugs[kind][chapter - 1]
                                               : kNone;
}

void Profile::setSweetsBugs(CollectibleKind kind, int chapter, SweetBugList list) {
  if (!hasChapter(chapter, gameDifficulty())) return;
  // Checked before it is stored. The totals in `sweetsBugsWonNum` stay as they were, whatever
  // states the new list brings.
  validateSweetsBugs(list, kind, chapter, gameDifficulty());
  record_.progress[gameDifficulty()].sweetsBugs[kind][chapter - 1] = std::move(list);
}

int Profile::winSweetBug(CollectibleKind kind, int chapter, Cell cell, std::string_view sweetType) {
  if (!hasChapter(chapter, gameDifficulty())) return 0;
  Progress& progress = record_.progress[gameDifficulty()];
  SweetBugList& list = progress.sweetsBugs[kind][chapter - 1];
  const auto match = std::find_if(list.begin(), list.end(), [&](const SweetBugEntry& item) {
    return item.state == State::placed && item.cell == cell;
  });
  if (match == list.end()) return 0;

  int& total = progress.sweetsBugsWonNum[kind];
  if (kind == CollectibleKind::sweets) {
    *match = {.state = State::won, .sweetType = std::string(sweetType.empty() ? kUnknownSweetType : sweetType)};
    // Tests the type just stored, so the caller's `sweetType` decides what is a gem. A gem stays
    // in the list as won but leaves the total alone.
    if (getSweetIsBubble(*match)) return 0;
    total = std::min(total + 1, kLargestCount);
    return total;
  }
  // Erasing invalidates `match`, so nothing after this may use it.
  list.erase(match);
  if (list.empty()) list.push_back({.state = State::done});
  total = std::min(total + 1, context_.settings.getNumBugsInMode(kind, gameDifficulty()));
  return total;
}

int Profile::sweetsWonNumInChapter(int chapter, SweetCategory category) const {
  const SweetBugList& list = sweetsBugs(CollectibleKind::sweets, chapter);
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const SweetBugEntry& item) {
    const SweetCategory own = getSweetIsBubble(item) ? SweetCategory::bubble : SweetCategory::small;
    return item.state == State::won && (category == SweetCategory::all || category == own);
  }));
}

int Profile::bugsWonNumInChapter(CollectibleKind kind, int chapter) const {
  const int required = context_.settings.getNumBugsInChapter(chapter, kind, gameDifficulty());
  const SweetBugList& list = sweetsBugs(kind, chapter);
  // The marker is not a bug still waiting: without this line a chapter of 5 bugs, all won, would
  // answer 5 - 1 = 4. With 3 of 5 still listed, the line below answers 2.
  if (list.size() == 1 && list.front().state == State::done) return required;
  return std::max(0, required - static_cast<int>(list.size()));
}

int Profile::sweetsBugsWonNum(CollectibleKind kind) const {
  return record_.progress[gameDifficulty()].sweetsBugsWonNum[kind];
}

void Profile::repairSweetsBugs(Difficulty difficulty) {
  for (const CollectibleKind kind : kCollectibleKinds) {
    std::vector<SweetBugList>& lists = record_.progress[difficulty].sweetsBugs[kind];
    // Missing chapters get an empty list, and lists past the last chapter are dropped.
    lists.resize(context_.levels.getTotalChapters(difficulty));
    int chapter = 0;
    for (SweetBugList& list : lists) {
      // The increment comes before both uses, so `chapter` counts from 1. A chapter whose chain is
      // not known keeps its items unchecked.
      if (context_.levels.isChainKnown(difficulty, ++chapter)) validateSweetsBugs(list, kind, chapter, difficulty);
    }
  }
}

void Profile::validateSweetsBugs(SweetBugList& list, CollectibleKind kind, int chapter, Difficulty difficulty) const {
  const int totalLevels = context_.levels.getTotalLevels(difficulty, chapter);
  for (SweetBugEntry& item : list) {
    // Replaced rather than erased: `bugsWonNumInChapter` subtracts the list's length from the
    // required number, so a shorter list would pass for more bugs won.
    if (!isValid(item, kind, totalLevels)) item = {.state = State::invalid};
  }
}

}  // namespace wz
