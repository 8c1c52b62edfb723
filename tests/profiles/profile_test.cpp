/*
 * Checks the rules by which a player's profile keeps progress, names, sweets, bugs, wearable parts
 * and characters. Values go in through the setters or through a stored record and are read back,
 * to show what was kept, held back or repaired. Progress and collected things are kept apart for
 * each difficulty. Most tests use the fixture's new player, and those about repairing stored data
 * build profiles of their own.
 */
#include "profiles/profile.h"

#include <gmock/gmock.h>

#include "support/progress/testProgress.h"

namespace wz {
namespace {

using enum CollectibleKind;
using enum Difficulty;
using enum PartType;

// TestProgress is a base and not a member, so that it is complete before the player is built from
// its context().
class ProfileTest : public testing::Test, protected TestProgress {
 protected:
  // Goes up from puzzle 1 because progress ignores a puzzle that skips ahead.
  void solve(int chapter, int puzzles = kPuzzles) {
    for (int puzzle = 1; puzzle <= puzzles; ++puzzle) player.setPuzzleProgress({chapter, puzzle});
  }
  // Returns what the profile kept, which may differ from what was given.
  PuzzleID stored(PuzzleID puzzle) {
    player.setPuzzleLastPlayed(puzzle);
    return player.puzzleLastPlayed();
  }

  Profile player{context(), 1, {}};
};

TEST_F(ProfileTest, PuzzlesCountOnlyInOrderAndTheLastCompletesTheChapter) {
  solve(1);
  solve(2);
  solve(3, 4);
  // Puzzle 2 is already solved and puzzle 6 skips 5, so neither moves the progress from 3,4.
  player.setPuzzleProgress({3, 2});
  player.setPuzzleProgress({3, 6});
  EXPECT_EQ(player.puzzleProgress(), (PuzzleID{3, 4}));

  // Chapter 1 is finished, so this is a replay with a count of its own. Its last puzzle sets that
  // count back to 0, and the progress in chapter 3 stays as it was.
  solve(1, 9);
  EXPECT_EQ(player.puzzlesSolvedInChapter(1), 9);
  solve(1);
  // Chapter 5 is not open yet, so solving it changes nothing.
  solve(5);
  EXPECT_EQ(player.puzzlesSolvedInChapter(1), 0);
  EXPECT_EQ(player.puzzleProgress(), (PuzzleID{3, 4}));
  EXPECT_EQ(player.puzzleProgress(hard), (PuzzleID{1, 0}));

  // Leaves a replay of chapter 2 at three puzzles. Completing all the chapters clears that count
  // too, as the last check shows.
  solve(2, 3);
  for (int chapter = 3; chapter <= kNumChapters; ++chapter) solve(chapter);
  EXPECT_TRUE(player.getAllLevelsUnlocked());
  EXPECT_FALSE(player.getAllLevelsUnlocked(hard));
  EXPECT_EQ(player.puzzleProgress(), (PuzzleID{6, 0}));
  EXPECT_EQ(player.puzzlesSolvedInChapter(2), 0);
}

TEST_F(ProfileTest, ThePuzzleLastPlayedIsHeldBackToTheProgress) {
  solve(1);
  solve(2);
  solve(3, 4);
  // With four puzzles of chapter 3 solved, 3,5 is the furthest open. 5,9 is held back to it, and
  // 5,1 goes to chapter 3 but keeps its puzzle 1. Numbers out of range are not cut to the nearest
  // end: puzzle 40 becomes 1, and chapter 7 leads back to 1,1.
  const std::pair<PuzzleID, PuzzleID> cases[]{{{5, 1}, {3, 1}},  {{5, 9}, {3, 5}}, {{3, 9}, {3, 5}}, {{2, 9}, {2, 9}},
                                              {{3, 40}, {3, 1}}, {{7, 2}, {1, 1}}, {{2, 0}, {2, 1}}};
  for (const auto& [given, kept] : cases) EXPECT_EQ(stored(given), kept) << given.chapter << "," << given.level;

  stored({2, 9});
  player.advancePuzzleLastPlayed();
  EXPECT_EQ(player.puzzleLastPlayed(), (PuzzleID{2, 10}));
  // Puzzle 10 is the last of its chapter, so the next step is the first of chapter 3.
  player.advancePuzzleLastPlayed();
  EXPECT_EQ(player.puzzleLastPlayed(), (PuzzleID{3, 1}));
}

TEST_F(ProfileTest, AFinishedDifficultyIsOpenWhicheverOneIsBeingPlayed) {
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) solve(chapter);
  // Just the easy chapters are finished, so hard still holds this back to its first puzzle.
  player.setPuzzleLastPlayed({6, 10}, hard);
  EXPECT_EQ(player.puzzleLastPlayed(hard), (PuzzleID{1, 1}));

  player.setGameDifficulty(hard);
  player.setPuzzleLastPlayed({6, 10}, easy);
  EXPECT_EQ(player.puzzleLastPlayed(easy), (PuzzleID{6, 10}));
  // After the last puzzle of the last chapter it starts again from the beginning.
  player.advancePuzzleLastPlayed(easy);
  EXPECT_EQ(player.puzzleLastPlayed(easy), (PuzzleID{1, 1}));
}

TEST_F(ProfileTest, ANameIsCutBetweenCharactersAndNeverEmpty) {
  player.setName(std::string(40, 'a'));
  EXPECT_EQ(player.name(), std::string(32, 'a'));
  // The euro sign takes three bytes in UTF-8, and 30 + 3 passes the limit of 32. Cutting at 32
  // would split it, so the name ends before it. The empty name that follows is ignored.
  player.setName(std::string(30, 'b') + "€uro");
  player.setName("");
  EXPECT_EQ(player.name(), std::string(30, 'b'));
}

TEST_F(ProfileTest, WonSweetsStayInTheirListAndGemsAreNotCounted) {
  player.setSweetsBugs(sweets, 2, {{.cell = {1, 1, 1}, .sweetType = "gem"}, {.cell = {1, 2, 1}}, {.cell = {1, 3, 1}}});
  // The result is the player's new total, or 0 when nothing was counted: for a gem, or for a sweet
  // already won.
  EXPECT_EQ(player.winSweetBug(sweets, 2, {1, 1, 1}, "gem"), 0);
  EXPECT_EQ(player.winSweetBug(sweets, 2, {1, 2, 1}, "donut"), 1);
  EXPECT_EQ(player.winSweetBug(sweets, 2, {1, 2, 1}, "donut"), 0);
  // Without a type the sweet still counts, and is kept as "unknown".
  EXPECT_EQ(player.winSweetBug(sweets, 2, {1, 3, 1}), 2);
  EXPECT_EQ(player.sweetsBugs(sweets, 2).back().sweetType, "unknown");
  // The count for the chapter is 3 because it includes the gem, while the total above stopped at
  // 2.
  EXPECT_EQ(player.sweetsWonNumInChapter(2), 3);
  EXPECT_EQ(player.sweetsWonNumInChapter(2, SweetCategory::bubble), 1);
  EXPECT_EQ(player.sweetsWonNumInChapter(2, SweetCategory::small), 2);

  player.setGameDifficulty(hard);
  EXPECT_EQ(player.sweetsWonNumInChapter(2) + player.sweetsBugsWonNum(sweets), 0);
}

TEST_F(ProfileTest, ASweetWonAtTheLargestCountLeavesItThere) {
  ProfileRecord stored;
  stored.progress[easy].sweetsBugsWonNum[sweets] = kLargestCount;
  Profile rich(context(), 1, stored);
  rich.setSweetsBugs(sweets, 1, {{.cell = {1, 1, 1}}});
  // The sweet is won, but the total stays at its limit and does not pass it.
  EXPECT_EQ(rich.winSweetBug(sweets, 1, {1, 1, 1}, "donut"), kLargestCount);
  EXPECT_EQ(rich.sweetsBugsWonNum(sweets), kLargestCount);
}

TEST_F(ProfileTest, WonBugsLeaveTheirListAndTheirTotalIsCapped) {
  player.setSweetsBugs(spiders, 1, {{.cell = {1, 1, 1}}, {.cell = {1, 2, 1}}});
  EXPECT_EQ(player.winSweetBug(spiders, 1, {1, 2, 1}), 1);
  // The count for a chapter follows from the bugs left in its list: one left gives 10 - 1 = 9, and
  // an empty list gives 10.
  EXPECT_EQ(player.bugsWonNumInChapter(spiders, 1), 9);
  EXPECT_EQ(player.winSweetBug(spiders, 1, {1, 1, 1}), 2);
  EXPECT_EQ(player.bugsWonNumInChapter(spiders, 1), 10);

  player.setSweetsBugs(bats, 1, SweetBugList(70, {.cell = {1, 1, 1}}));
  // With 70 bats left the same sum would be negative, so it is held at 0.
  EXPECT_EQ(player.bugsWonNumInChapter(bats, 1), 0);
  // All 70 bats share one cell, so each win must take a single entry from the list for the total
  // to climb to its cap of 60.
  for (int bat = 0; bat < 70; ++bat) player.winSweetBug(bats, 1, {1, 1, 1});
  EXPECT_EQ(player.sweetsBugsWonNum(bats), 60);
}

TEST_F(ProfileTest, PlayersStartWithTheSamePartsAndWinTheRestInTheirOwnOrder) {
  const Profile other(context(), 2, {});
  int locked = 0;
  for (const PartType type : kWearableTypes) {
    const auto& order = player.getProfilePartOrder(type);
    const auto catalogue = partIds(type);
    EXPECT_THAT(order, testing::UnorderedElementsAreArray(catalogue));
    // The starting parts come first, in catalogue order; the parts after them are shuffled for
    // each player.
    EXPECT_TRUE(std::equal(order.begin(), order.begin() + getInitWonNum(type), catalogue.begin()));
    EXPECT_NE(order, other.getProfilePartOrder(type));
    EXPECT_EQ(player.lockedParts(type).front(), order[getInitWonNum(type)]);
    locked += static_cast<int>(order.size());
  }
  // The numbers are how many parts of each type a player starts with, 29 in all.
  EXPECT_EQ(player.getLockedPartsNum(), locked - 8 - 6 - 8 - 7);
}

TEST_F(ProfileTest, AnOrderIsBroughtUpToDateWithoutLosingAWonPart) {
  ProfileRecord record;
  // A reference into the record, so the edits below change what the profile will be built from.
  auto& order = record.parts(bodies).order = partIds(bodies);
  for (const char* lacking : {"red", "grey", "tiger"}) std::erase(order, lacking);
  order.insert(order.end(), {"unheard of", "pink"});
  record.parts(bodies).wonNum = 10;

  const Profile repaired(context(), 2, record);
  const auto& result = repaired.getProfilePartOrder(bodies);
  EXPECT_THAT(result, testing::UnorderedElementsAreArray(partIds(bodies)));
  // "grey" and "red" are among the 8 starting parts, so they go in at the end of that group, at 6
  // and 7. "tiger" is not, and goes to the back as a locked part.
  EXPECT_EQ(std::tuple(result[6], result[7], result.back()), std::tuple("grey", "red", "tiger"));
  // Two parts put in among the won ones raise the count from 10 to 12. The last won part thus
  // moves from index 9 to 11 and stays won.
  EXPECT_EQ(repaired.getWonNum(bodies), 12);
  EXPECT_EQ(result[11], order[9]);

  // A count that was below the starting one is not raised twice.
  record.parts(bodies).wonNum = 6;
  // 6 plus the two starting parts put in makes 8. Raising 6 to the starting 8 first and then
  // adding two would give 10.
  EXPECT_EQ(Profile(context(), 2, record).getWonNum(bodies), 8);
}

TEST_F(ProfileTest, ATestBuildMayStartPlayersWithOtherPartCounts) {
  Settings testBuild{log, Build::test};
  // No number means that all parts of the type are won at the start. Hats are not named and keep
  // their usual 8.
  testBuild.initWonNumTest = {{"bodies", std::nullopt}, {"hair", 2}};
  // The release settings get the same values, so that the last checks can show that they are
  // ignored there.
  settings.initWonNumTest = testBuild.initWonNumTest;
  const ProfileContext tested{testBuild, levels, random, log};
  const auto hairWithout = [](std::string_view lacking) {
    ProfileRecord record;
    // The assignment yields the list in the record, and the erase then works on that list, not on
    // a copy.
    std::erase(record.parts(hair).order = partIds(hair), lacking);
    record.parts(hair).wonNum = 2;
    return record;
  };

  Profile tester(tested, 2, {});
  EXPECT_EQ(tester.getWonNum(bodies), std::ssize(partCatalogue(bodies)));
  EXPECT_EQ(tester.getWonNum(hair), 2);
  EXPECT_EQ(tester.getWonNum(hats), 8);
  // A count below the starting 2 is held there, so the first locked part is still the one at index
  // 2.
  tester.setWonNum(hair, 1);
  EXPECT_EQ(tester.lockedParts(hair).front(), tester.getProfilePartOrder(hair)[2]);

  // A lacking part that others start with is no longer one that this player starts with.
  const Profile repaired(tested, 3, hairWithout("brown"));
  EXPECT_EQ(repaired.getProfilePartOrder(hair).back(), "brown");
  EXPECT_EQ(repaired.getWonNum(hair), 2);
  ProfileRecord stray;
  stray.parts(bodies).order = {"unheard of"};
  EXPECT_THAT(Profile(tested, 4, stray).getProfilePartOrder(bodies),
              testing::UnorderedElementsAreArray(partIds(bodies)));

  // A release build never reads it.
  EXPECT_EQ(Profile(context(), 5, {}).getWonNum(bodies), 8);
  // Here "brown" is one of six starting parts, so it goes in at index 5 and the count of 2 rises
  // to 6.
  const Profile released(context(), 6, hairWithout("brown"));
  EXPECT_EQ(released.getProfilePartOrder(hair)[5], "brown");
  EXPECT_EQ(released.getWonNum(hair), 6);
}

TEST_F(ProfileTest, CharactersWearOnlyWhatIsWonAndOnePropToASlot) {
  const auto locked = [&](PartType type) { return player.lockedParts(type).back(); };
  // Leaves one prop locked, the last in this player's order, so that there is one to refuse.
  player.setWonNum(props, static_cast<int>(partCatalogue(props).size()) - 1);
  std::vector<std::string> glasses;
  for (const std::string& id : player.getProfilePartOrder(props)) {
    if (getPropSub(id) == PropSlot::glasses && id != locked(props)) glasses.push_back(id);
  }
  // The first character wears a locked body and locked hair and is replaced by the simple one. The
  // second loses its unknown hat, and of two glasses for the same slot the one named first stays.
  player.setChars({{.bodies = locked(bodies), .hair = locked(hair), .props = {glasses[0], locked(props)}},
                   {.bodies = "red", .hair = "brown", .hats = "unheard of", .props = {glasses[1], glasses[0]}}});
  EXPECT_THAT(player.chars(),
              testing::ElementsAre(getSimpleChar(), CharData{.bodies = "red", .hair = "brown", .props = {glasses[1]}}));

  player.setPlayCharNum(2);
  EXPECT_EQ(player.playChar().bodies, "red");
  // There are two characters, so 3 is out of range and the choice goes back to the first.
  player.setPlayCharNum(3);
  EXPECT_EQ(player.playCharNum(), 1);
}

}  // namespace
}  // namespace wz
