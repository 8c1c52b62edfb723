/*
 * Checks how chains are counted, loaded and reported on, and how sweets and bugs are handed out to
 * a player. The chains are replaced by short texts, and the log lines are kept for checking. The
 * draw tests fill a table with candidates by hand and draw repeatedly into the same profile,
 * because a draw has to respect what earlier ones left there.
 */
#include "levels/levels.h"

#include <gmock/gmock.h>

#include <set>

#include "levels/sweetsBugsDraw.h"
#include "support/progress/testProgress.h"

namespace wz {
namespace {

using enum CollectibleKind;
using enum Difficulty;

TEST(Levels, CountsAndNumbersLevelsAndPuzzles) {
  TestProgress test;
  Levels& levels = test.levels;
  // Headings alone are enough for counting. The puzzles are levels 3, 4 and 6.
  levels.replaceChain(hard, 2, "runner\nrunner\npuzzle\npuzzle\nrunner\npuzzle\nrunner\nrunner");
  EXPECT_EQ(levels.getTotalChapters(hard), 6);
  EXPECT_EQ(std::pair(levels.getTotalLevels(hard, 2), levels.getTotalPuzzles(hard, 2)), std::pair(8, 3));
  EXPECT_EQ(levels.getTotalPuzzles(easy, 2), TestProgress::kPuzzles);

  std::vector<int> puzzleOf, nearest, levelOf;
  for (int level = 1; level <= 8; ++level) {
    puzzleOf.push_back(levels.puzzleFromLevelNum(hard, 2, level));
    nearest.push_back(levels.nearestPuzzleLevel(hard, 2, level));
  }
  for (int puzzle = 0; puzzle <= 4; ++puzzle) levelOf.push_back(levels.levelFromPuzzleNum(hard, 2, puzzle));
  // A runner has puzzle number 0. The nearest puzzle is the next one from the level on, or the
  // last one when none follows, so level 5 gives 6 and level 8 gives 6 as well.
  EXPECT_THAT(puzzleOf, testing::ElementsAre(0, 0, 1, 2, 0, 3, 0, 0));
  EXPECT_THAT(nearest, testing::ElementsAre(3, 3, 3, 4, 6, 6, 6, 6));
  // Puzzle numbers 0 and 4 lie outside 1 to 3 and fall back to level 1 without a log line.
  EXPECT_THAT(levelOf, testing::ElementsAre(1, 3, 4, 6, 1));
  EXPECT_THAT(test.lines, testing::IsEmpty());

  // A chapter past the sixth still gives a usable number, but it is logged.
  EXPECT_EQ(levels.getTotalLevels(easy, 7), 12);
  EXPECT_TRUE(test.hasLogged("getTotalLevels chapterNum is out of limits"));
}

TEST(Levels, LogsAFaultWithItsFileAndLine) {
  TestProgress test;
  test.levels.replaceChain(hard, 3, "runner\n@...\n#?##");
  // The fault does not cost the level: it is loaded all the same.
  EXPECT_EQ(test.levels.loadChapter(hard, {.chapter = 3}).levels.size(), 1u);
  EXPECT_TRUE(test.hasLogged("ERROR: level_data/levelTable_ch3/hard.txt:3: '?' in column 2"));
}

TEST(Levels, SaysAsItIsReadThatAChainHasNoLevelsAndShowsEveryByteOfAFault) {
  TestProgress test;
  // The length is passed because the bytes contain zeros, at which a plain literal would end.
  for (const std::string& text : {std::string(), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}) {
    test.lines.clear();
    test.levels.replaceChain(easy, 2, text);
    EXPECT_THAT(test.lines,
                testing::ElementsAre("ERROR: level_data/levelTable_ch2/easy.txt:1: the chain has no levels: its castle "
                                     "cannot be played, and the players' progress there is kept as it is"));
  }
  test.lines.clear();
  // The heading is intact, so replacing the chain logs nothing; the zero byte in the row comes to
  // light only when the chapter is loaded.
  test.levels.replaceChain(hard, 3, std::string("runner\n@.\0.\n####", 17));
  EXPECT_THAT(test.lines, testing::IsEmpty());
  test.levels.loadChapter(hard, {.chapter = 3});
  EXPECT_TRUE(test.hasLogged("ERROR: level_data/levelTable_ch3/hard.txt:2: '\\x00' in column 3 is not in the legend"));
}

class Draw : public testing::Test, protected TestProgress {
 protected:
  // Three candidates of each kind on every level before the chamber; spiders only on levels 1 to 7.
  Draw() {
    restart();
    table.levels.resize(kLevels);
    for (int level = 1; level < kLevels; ++level) {
      for (int column = 1; column <= 3; ++column) {
        // Each kind has a row of its own, so candidates of different kinds do not share a cell.
        table.possible[sweets].push_back({{1, column, level}});
        table.possible[bats].push_back({{2, column, level}});
        if (level <= 7) table.possible[spiders].push_back({{3, column, level}, Side::left});
      }
    }
  }

  Profile& player() { return profiles->active(); }
  const SweetBugList& list(CollectibleKind kind) { return player().sweetsBugs(kind, 1); }
  void draw(bool gifts = true) { drawSweetsAndBugs({player(), table, 1, gifts}, settings, random, log); }
  std::pair<int, int> sweetsAndGems() {
    // A gem is a sweet in a bubble, so the second number is part of the first.
    return {list(sweets).size(), std::count_if(list(sweets).begin(), list(sweets).end(), getSweetIsBubble)};
  }
  std::set<int> levelsWith(CollectibleKind kind) {
    std::set<int> levelNums;
    for (const SweetBugEntry& item : list(kind)) levelNums.insert(item.cell.levelNum);
    return levelNums;
  }
  void leaveLocked(int parts) {
    // Reading the hair number back, rather than counting down from 999, takes the most that the
    // profile accepts as the starting point, so exactly the given number of parts stays locked.
    for (const PartType type : kWearableTypes) player().setWonNum(type, 999);
    player().setWonNum(PartType::hair, player().getWonNum(PartType::hair) - parts);
  }

  ChapterTable table;
};

TEST_F(Draw, ANewPlayersDrawIsFullSortedAndTheSameAfterARestart) {
  draw();
  EXPECT_EQ(sweetsAndGems(), std::pair(16, 6));
  EXPECT_EQ(std::pair(list(spiders).size(), list(bats).size()), std::pair(10ul, 10ul));
  EXPECT_EQ(list(spiders).front().side, Side::left);
  EXPECT_FALSE(levelsWith(sweets).contains(kLevels - 1));
  for (const CollectibleKind kind : kCollectibleKinds) {
    EXPECT_TRUE(std::ranges::is_sorted(list(kind), {}, [](const SweetBugEntry& item) { return item.cell.levelNum; }));
  }

  const ProfileRecord drawn = player().record();
  profiles->saveProfiles();
  restart();
  // The lists are full again after loading, so this draw has nothing to add and must leave the
  // whole record as it was.
  draw();
  EXPECT_EQ(player().record(), drawn);
}

TEST_F(Draw, BugsGoFirstToLevelsThatHaveNone) {
  for (int round = 0; round < 20; ++round) {
    for (const CollectibleKind kind : {spiders, bats}) player().setSweetsBugs(kind, 1, {});
    draw();
    // Ten spiders over seven levels reach all seven only if a level gets its first before another
    // gets its second. Levels 8 to 11 then have no bug yet, and the bats must go there before they
    // double up.
    EXPECT_EQ(levelsWith(spiders).size(), 7u);
    EXPECT_THAT(levelsWith(bats), testing::IsSupersetOf({8, 9, 10, 11}));
  }
}

TEST_F(Draw, GemsFollowTheGiftsThatAreLeft) {
  draw(/*gifts=*/false);
  EXPECT_EQ(sweetsAndGems(), std::pair(16, 0));

  leaveLocked(5);
  draw();
  EXPECT_EQ(sweetsAndGems(), std::pair(16, 5));

  SweetBugList expected = list(sweets);
  // Searching backwards finds the last gem. The base of a reverse iterator points one past its
  // element, hence the - 1.
  expected.erase(std::find_if(expected.rbegin(), expected.rend(), getSweetIsBubble).base() - 1);
  leaveLocked(4);
  draw();
  EXPECT_EQ(list(sweets), expected);

  draw(/*gifts=*/false);
  // With one gift fewer the list shrank from 16 to 15. Without gifts the four remaining gems go
  // too, and the 11 plain sweets are not topped up.
  EXPECT_EQ(sweetsAndGems(), std::pair(11, 0));
}

TEST_F(Draw, FewCandidatesGiveFewerAndWonBugsStayWon) {
  table.possible[sweets].resize(4);
  table.possible[bats] = {{{2, 2, 2}}, {{2, 2, 2}}};
  draw();
  // All four sweets become gems, as a new player would get six.
  EXPECT_EQ(sweetsAndGems(), std::pair(4, 4));
  // Both candidates name the same cell, which can hold one bat only.
  EXPECT_EQ(list(bats).size(), 1u);
  EXPECT_TRUE(hasLogged("has run out of bugs"));

  player().winSweetBug(bats, 1, {2, 2, 2});
  draw();
  // A won bat keeps its place in the list but loses its cell, and the cell is not drawn again.
  EXPECT_EQ(list(bats), SweetBugList{{.state = SweetBugEntry::State::done}});
}

}  // namespace
}  // namespace wz
