/*
 * Chooses which of a chapter's candidate cells hold sweets, spiders and bats, and stores the
 * choice in the profile. Lists that the profile already holds are respected: bugs stay untouched,
 * while sweets are first brought into line with the gifts still locked and are drawn anew only if
 * nothing is left. Sweets come first, then spiders, then bats. The two kinds of bugs share the set
 * of used levels, so bats drawn together with spiders avoid the spiders' levels while others are
 * free. The draws share one random source, so changing their order changes the outcome.
 */
#include "levels/sweetsBugsDraw.h"

#include <algorithm>
#include <set>

#include "foundation/settings.h"
#include "levels/chapterTable.h"
#include "profiles/profile.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"

namespace wz {
namespace {

using Candidates = std::vector<Candidate>;

int sizeOf(const auto& list) { return static_cast<int>(list.size()); }

// Keeps the list in order of level. In a list of levels 2, 5, 7, a new 5 goes before the old one,
// while a new 7 goes to the very end.
void insertByLevel(SweetBugList& list, SweetBugEntry item) {
  const int level = item.cell.levelNum;
  const bool goesLast = !list.empty() && level > list.front().cell.levelNum && level >= list.back().cell.levelNum;
  const auto place =
      std::find_if(list.begin(), list.end(), [&](const SweetBugEntry& other) { return other.cell.levelNum >= level; });
  list.insert(goesLast ? list.end() : place, std::move(item));
}

// Walks from the back, so that erasing does not shift the entries still to be visited. In a list
// ordered by level, the gems of the furthest levels go first.
void removeLastGems(SweetBugList& sweets, int count) {
  for (int i = sizeOf(sweets) - 1; i >= 0 && count > 0; --i) {
    if (!getSweetIsBubble(sweets[i])) continue;
    sweets.erase(sweets.begin() + i);
    --count;
  }
}

// Inherits the request, so that its chapter, profile and table can be used here like the struct's
// own fields.
struct Draw : DrawRequest {
  const Settings& settings;
  Random& random;
  Log& log;
  std::set<int> usedLevels{};  // that hold a bug of this draw

  // Every gem becomes a gift, so there are never more gems than gifts to be had, and some while there are any.
  void matchGemsToGifts(SweetBugList& sweets) const {
    const int gems = static_cast<int>(std::count_if(sweets.begin(), sweets.end(), getSweetIsBubble));
    const int locked = profile.getLockedPartsNum();
    // Removing a gem drops its whole entry and does not turn it into a plain sweet. With 3 gems
    // and 1 locked part, the last 2 entries that are gems go.
    if (gems > 0 && !progressAllowsGifts) {
      log.debug("Found bubbles in the table but progress does not allow gifts. Removing them");
      removeLastGems(sweets, gems);
    } else if (gems > locked) {
      log.debug("Found more bubbles in the table than gifts available, Bubbles:, {}, available:, {}", gems, locked);
      removeLastGems(sweets, gems - locked);
    } else if (gems == 0 && !sweets.empty() && locked > 0 && progressAllowsGifts) {
      log.debug(
          "No bubbles found in the sweets table, but progress allows it and there are gifts left. "
          "We cleanup the table and create a new one.");
      // An empty list is the sign for setSweetsTable to draw a new one. A list that loses its last
      // entry through the removals above is drawn anew in the same way.
      sweets.clear();
    }
  }

  SweetBugList drawSweets() const {
    Candidates candidates;
    for (const Candidate& candidate : table.possible[CollectibleKind::sweets]) {
      // In a chapter of 12 levels, this leaves out the candidates of level 11.
      if (candidate.cell.levelNum == sizeOf(table.levels) - 1) {
        log.debug("WARNING: Sweets are not allowed one level before the final chamber. Ignoring it.");
      } else {
        candidates.push_back(candidate);
      }
    }
    random.shuffle(candidates);
    const int count = std::min(sizeOf(candidates), settings.getNumSweetsPerChapter());
    if (count < settings.getNumSweetsPerChapter()) {
      log.debug("WARNING: The table offers {} cells for {} sweets", count, settings.getNumSweetsPerChapter());
    }
    const int locked = profile.getLockedPartsNum();
    // Never more gems than locked parts: with 1 part locked and a setting of 3, there is 1 gem.
    const int gems = progressAllowsGifts ? std::min(locked, settings.getNumBubblesPerChapter()) : 0;
    if (gems == 0) {
      log.debug("No bubbles will be stored for this level. progressAllowsGifts:, {}, available:, {}",
                progressAllowsGifts, locked);
    }
    SweetBugList sweets;
    // The candidates are shuffled, so taking the first ones is a random choice, and so is making
    // the first few of them gems. If there are fewer cells than gems, every sweet drawn is a gem.
    for (int i = 0; i < count; ++i) {
      insertByLevel(sweets, {.cell = candidates[i].cell,
                             .sweetType = std::string(i < gems ? settings.getBubbleSweetType() : "")});
    }
    return sweets;
  }

  void setSweetsTable() const {
    if (table.possible[CollectibleKind::sweets].empty()) return;
    // This works on a copy, which is written back below even if nothing in it changed.
    SweetBugList sweets = profile.sweetsBugs(CollectibleKind::sweets, chapter);
    matchGemsToGifts(sweets);
    profile.setSweetsBugs(CollectibleKind::sweets, chapter, sweets.empty() ? drawSweets() : std::move(sweets));
    log.debug("bubblesWonNumInChapter, {}, smallSweetsWonNumInChapter, {}",
              profile.sweetsWonNumInChapter(chapter, SweetCategory::bubble),
              profile.sweetsWonNumInChapter(chapter, SweetCategory::small));
  }

  // Bugs spread out: a level gets a second one only when no level without one is left.
  std::optional<Candidate> pickBug(const Candidates& left) const {
    // If candidates lie in levels 2, 2 and 5 and level 2 is used, only the one in level 5 can be
    // picked. Once both levels are used, all that are left count again.
    Candidates fresh = left;
    std::erase_if(fresh, [&](const Candidate& candidate) { return usedLevels.contains(candidate.cell.levelNum); });
    return random.pick(fresh.empty() ? left : fresh);
  }

  void setBugsTable(CollectibleKind kind) {
    Candidates left = table.possible[kind];
    // A stored list ends the matter here, before its levels could enter usedLevels.
    if (left.empty() || !profile.sweetsBugs(kind, chapter).empty()) return;
    const int count = std::min(sizeOf(left), settings.getNumBugsInChapter(chapter, kind, profile.gameDifficulty()));
    SweetBugList bugs;
    while (sizeOf(bugs) < count) {
      const std::optional<Candidate> bug = pickBug(left);
      if (!bug) break;
      // This removes every candidate equal to the pick, so a cell listed twice is used once. The
      // list can therefore run out before the count is reached, and the loop needs its way out
      // above.
      std::erase(left, *bug);
      usedLevels.insert(bug->cell.levelNum);
      insertByLevel(bugs, {.cell = bug->cell, .side = bug->side});
    }
    if (sizeOf(bugs) < count) log.debug("WARNING: In levels/setBugsTable, table 'tableToUse' has run out of bugs!");
    log.debug("Total {}, of required {}", bugs.size(), count);
    profile.setSweetsBugs(kind, chapter, std::move(bugs));
  }
};

}  // namespace

void drawSweetsAndBugs(const DrawRequest& request, const Settings& settings, Random& random, Log& log) {
  // The first value fills the inherited request. usedLevels starts empty with each call.
  Draw draw{request, settings, random, log};
  draw.setSweetsTable();
  draw.setBugsTable(CollectibleKind::spiders);
  draw.setBugsTable(CollectibleKind::bats);
}

}  // namespace wz
