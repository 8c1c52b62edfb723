/*
 * Drives the loading, repairing and saving of player profiles through real files in a temporary
 * folder, then judges the outcome by what is on disk, in memory and in the log. Most tests follow
 * one path: write or change a profile file, call restart() so that everything is loaded anew, then
 * read the file back. A reference or pointer to a player therefore holds just until the next
 * restart, and the value it gave has to be copied to be compared later. Tests that change user or
 * must die at any moment run in a child process, whose exit code carries the verdict back. The
 * last part damages a good file at random and checks the rules that have to hold whatever was
 * loaded.
 */
#include "profiles/userProfiles.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "support/progress/testProgress.h"

namespace wz {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

class UserProfilesTest : public testing::Test, protected TestProgress {
 protected:
  // Slots are numbered from 1 to 6, so slot 2 lives in profile2.json.
  static std::string nameOf(int id) { return "profile" + std::to_string(id) + ".json"; }
  std::string pathOf(int id) { return files.path(nameOf(id), Folder::documents); }
  // The fallback text is no JSON: comparing it with expected text fails with a readable message,
  // and stored() throws on it, so a missing file cannot pass for an empty one.
  std::string read(const std::string& name) { return files.read(name, Folder::documents).value_or("(no file)"); }
  Json stored(int id) { return Json::parse(read(nameOf(id))); }
  // Writes past the profiles' own saving. The temporary stream is closed at the end of the
  // statement, so the whole text is in the file before a restart that follows.
  void store(int id, const std::string& text) { std::ofstream(pathOf(id), std::ios::binary) << text; }

  // A player's file after a restart, when it held only these keys before.
  Json reloaded(const std::string& keys) {
    // The keys are pasted in as bare members without outer braces, and there must be at least one
    // because of the comma before them: "name": 7 gives {"isAvailable": true, "name": 7}. Slot 1
    // is overwritten, while the other slots keep what earlier calls left there.
    store(1, R"({"isAvailable": true, )" + keys + "}");
    restart();
    return stored(1);
  }

  // Uses every form that a file can hold.
  void playALittle(Profile& player) {
    using enum CollectibleKind;
    player.setName("Zoë");
    player.setMusicEnabled(false);
    // Set before the progress below, whose setters take no difficulty: the entries land in the
    // tables ending in _h, where the restart test looks for them.
    player.setGameDifficulty(Difficulty::hard);
    player.setPuzzleProgress({1, 1});
    player.setPuzzleLastPlayed({1, 2});
    // One entry for each stored form, with the cell's third number written first: {2, 3, 1}
    // becomes [1, 2, 3], the second adds "gem", the third is won below, and the empty one becomes
    // [].
    player.setSweetsBugs(sweets, 1,
                         {{.cell = {2, 3, 1}}, {.cell = {2, 4, 1}, .sweetType = "gem"}, {.cell = {2, 5, 1}}, {}});
    player.setSweetsBugs(spiders, 1, {{.cell = {4, 5, 6}, .side = Side::left}});
    player.setSweetsBugs(bats, 1, {{.cell = {1, 1, 1}}});
    // The cell has to match an entry placed above. That entry's position is then replaced by the
    // prize, ["donut"], while the bat won without a prize is stored as ["done"].
    player.winSweetBug(sweets, 1, {2, 5, 1}, "donut");
    player.winSweetBug(bats, 1, {1, 1, 1});
    player.setWonNum(PartType::hats, 12);
    player.chars().push_back({"red", "brown", partIds(PartType::hats)[0], {partIds(PartType::props)[0]}});
    // Counts from 1, so 2 is the character pushed just above, behind the one that a new player
    // starts with.
    player.setPlayCharNum(2);
  }
};

TEST_F(UserProfilesTest, AFirstStartLeavesOnePlayerAndFiveFreeSlots) {
  restart();
  const Json file = stored(1);
  // The loop below checks just the keys listed here, so the count is what notices a key that is
  // added or lost.
  EXPECT_EQ(file.size(), 28u);
  const Json expected =
      Json::parse(R"({"isAvailable": true, "isActive": true, "name": "Player 1", "gameDifficulty": "easy",
      "musicEnabled": true, "bodiesWonNum": 8, "hairWonNum": 6, "hatsWonNum": 8, "propsWonNum": 7,
      "chars": [{"bodies": "cyan"}], "playCharNum": 1, "chaptersUnlockedTable": {"easy": 0, "hard": 0},
      "puzzleProgressTable_h": [0, 0, 0, 0, 0, 0], "puzzleLastPlayed_e": {"chapter": 1, "level": 1},
      "bats_h": [[], [], [], [], [], []], "sweetsBugsWonNum_e": {"sweets": 0, "spiders": 0, "bats": 0}})");
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(file.at(key), value) << key;
  for (int id = 2; id <= 6; ++id) EXPECT_EQ(stored(id), (Json{{"isAvailable", false}}));
  // The six slots and nothing else: a draft or a repair copy left behind by a first start would
  // raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents.path()), {}), 6);
}

TEST_F(UserProfilesTest, EverythingSurvivesARestart) {
  playALittle(restart().active());
  profiles->saveProfiles();
  EXPECT_EQ(stored(1)["sweets_h"][0], Json::parse(R"([[1, 2, 3], [1, 2, 4, "gem"], ["donut"], []])"));
  EXPECT_EQ(stored(1)["spiders_h"][0], Json::parse(R"([[6, 4, 5, "l"]])"));
  EXPECT_EQ(stored(1)["bats_h"][0], Json::parse(R"(["done"])"));
  // A copy, since the restart below loads the players again and the two records must not be one
  // object.
  const ProfileRecord before = profiles->active().record();
  EXPECT_EQ(restart().active().record(), before);
}

TEST_F(UserProfilesTest, BadValuesAreRepairedOneByOne) {
  // Both lists have all six chapters, so nothing counts as added since and -1 stays -1. With a
  // list of five, the row further down expects the same -1 to become 5.
  const std::string full = R"("puzzleProgressTable_e": [0,0,0,0,0,0], "puzzleProgressTable_h": [0,0,0,0,0,0], )";
  // Each row gives the members of a file, a JSON pointer into the repaired file, and the JSON
  // expected there. In the row for sweets_e each bad entry becomes [] in its own place, so the
  // eighth stays eighth: [11,7,9] holds the highest numbers allowed, while 12, 8 and 10 in the
  // same positions are one too many.
  const struct {
    std::string keys;
    const char *at, *becomes;
  } cases[]{
      {R"("name": 7)", "/name", R"("Player 1")"},
      {R"("gameDifficulty": "medium")", "/gameDifficulty", R"("easy")"},
      {R"("musicEnabled": 0)", "/musicEnabled", "true"},
      {R"("puzzleProgressTable_e": [9, 10, -1, 2.5, "3"])", "/puzzleProgressTable_e", "[9, 0, 0, 0, 0, 0]"},
      {R"("puzzleProgressTable_e": [1, 1, 1, 1, 1, 1, 1])", "/puzzleProgressTable_e", "[0, 0, 0, 0, 0, 0]"},
      {full + R"("chaptersUnlockedTable": {"easy": 9, "hard": "2"})", "/chaptersUnlockedTable",
       R"({"easy": -1, "hard": 0})"},
      {full + R"("chaptersUnlockedTable": {"easy": -1, "hard": 5})", "/chaptersUnlockedTable",
       R"({"easy": -1, "hard": 5})"},
      {R"("puzzleProgressTable_e": [0,0,0,0,0], "puzzleProgressTable_h": [0,0,0,0,0,0], "chaptersUnlockedTable": {"easy": -1})",
       "/chaptersUnlockedTable/easy", "5"},
      // A table that is no list says nothing of chapters added since, and costs the other difficulty nothing.
      {R"("puzzleProgressTable_e": [3,0,0,0,0,0], "chaptersUnlockedTable": {"easy": -1, "hard": 2})",
       "/chaptersUnlockedTable", R"({"easy": -1, "hard": 2})"},
      {R"("puzzleProgressTable_e": [3,0,0,0,0,0], "puzzleProgressTable_h": null, "chaptersUnlockedTable": {"easy": -1})",
       "/chaptersUnlockedTable", R"({"easy": -1, "hard": 0})"},
      {R"("puzzleProgressTable_e": "3", "puzzleProgressTable_h": [], "chaptersUnlockedTable": {"easy": -1, "hard": 9})",
       "/chaptersUnlockedTable", R"({"easy": 0, "hard": 0})"},
      {R"("puzzleProgressTable_h": {"1": 2}, "chaptersUnlockedTable": {"easy": -1})", "/chaptersUnlockedTable/easy",
       "-1"},
      {R"("chaptersUnlockedTable": {"easy": 3}, "puzzleLastPlayed_e": {"chapter": 2, "level": 1.5})",
       "/puzzleLastPlayed_e", R"({"chapter": 2, "level": 1})"},
      {R"("chaptersUnlockedTable": {"easy": 3}, "puzzleLastPlayed_e": {"chapter": 2.5, "level": 2})",
       "/puzzleLastPlayed_e", R"({"chapter": 1, "level": 1})"},
      {R"("sweets_e": [[[0,1,1], [12,1,1], [1,8,1], [1,1,10], [1.5,1,1], "done", [1], [11,7,9]]])", "/sweets_e/0",
       "[[], [], [], [], [], [], [], [11,7,9]]"},
      {R"("bats_e": [[["donut"]], 5, [], [], [], [], [[1,1,1]]])", "/bats_e", "[[[]], [], [], [], [], []]"},
      {R"("sweetsBugsWonNum_h": {"sweets": 500, "bats": "x"})", "/sweetsBugsWonNum_h",
       R"({"sweets": 500, "spiders": 0, "bats": 0})"},
      {R"("bodiesWonNum": 200)", "/bodiesWonNum", "31"},
      {R"("hairWonNum": -1e300)", "/hairWonNum", "6"},
      {R"("chars": [{"bodies": "red"}, 3], "playCharNum": 1.5)", "/playCharNum", "1"},
  };
  // Compared as parsed JSON, so spacing and key order play no part. The result is read from disk,
  // which also proves that loading writes its repairs back without a call to save.
  for (const auto& [keys, at, becomes] : cases)
    EXPECT_EQ(reloaded(keys).at(Json::json_pointer(at)), Json::parse(becomes)) << keys;

  // Two repairs at once: 70 characters are cut to 60, and each loses the last hat of the list,
  // which a file without hatsWonNum does not entitle it to, but keeps its red body.
  const Json hatted{{"bodies", "red"}, {"hats", partIds(PartType::hats).back()}};
  EXPECT_EQ(reloaded("\"chars\": " + Json(70, hatted).dump())["chars"], Json(60, Json{{"bodies", "red"}}));
}

TEST_F(UserProfilesTest, LoadingSettlesOnOneActivePlayerAndRepairsEachInItsOwnSlot) {
  store(2, R"({"isAvailable": true})");
  store(3, R"({"isAvailable": true, "isActive": true})");
  store(5, R"({"isAvailable": true, "isActive": true, "bodies": ["cyan"], "bodiesWonNum": 10})");
  // Players 3 and 5 both claim to be active. The lower number wins, and the other's claim is taken
  // back in its file too.
  EXPECT_EQ(restart().getActiveProfileID(), 3);
  EXPECT_EQ(stored(5)["isActive"], false);
  // The two results differ on purpose: player 3 gets a new player's 8, while player 5's own 10 and
  // its list of bodies lead to 17. Had one slot's data reached another, the pair would not match.
  EXPECT_EQ(std::pair(stored(3)["bodiesWonNum"], stored(5)["bodiesWonNum"]), std::pair(Json(8), Json(17)));

  // Now nobody is marked active, since loading has written false for player 5, so the lowest
  // player left is chosen. Its file never had a name, hence the default one made from its number.
  store(3, R"({"isAvailable": false})");
  EXPECT_EQ(restart().active().name(), "Player 2");
  EXPECT_THAT(profiles->getAvailableProfileIDs(), ElementsAre(2, 5));
}

TEST_F(UserProfilesTest, PlayersAreCreatedChangedAndDeleted) {
  UserProfiles& players = restart();
  // The last player cannot be deleted, so there is always somebody to play as.
  EXPECT_FALSE(players.deleteProfile());
  // Each new player takes the lowest free slot and becomes the active one, so the loop ends with
  // six players and number 6 active.
  for (int id = 2; id <= 6; ++id) EXPECT_TRUE(players.createNewProfile());
  EXPECT_FALSE(players.createNewProfile());

  EXPECT_TRUE(players.changeActiveProfile(4));
  EXPECT_TRUE(players.deleteProfile(3));
  EXPECT_EQ(players.getActiveProfileID(), 4);
  // Refused in turn: a number below the range, a slot just freed, the player who is active
  // already, and a number above the range.
  for (const int id : {0, 3, 4, 7}) EXPECT_FALSE(players.changeActiveProfile(id));
  EXPECT_FALSE(players.deleteProfile(3));
  // Without a number the active player goes. From 4 the choice falls on 2, the nearest one below,
  // as 3 is free; further down, with 1 gone as well, nobody is below 2 and the next one above, 5,
  // takes over.
  players.deleteProfile();
  EXPECT_EQ(players.getActiveProfileID(), 2);
  players.deleteProfile(1);
  players.deleteProfile();
  EXPECT_EQ(players.getActiveProfileID(), 5);

  // Slot 1 is the lowest free one by now, so the new player gets it and is active again after the
  // restart.
  players.createNewProfile();
  players.saveProfiles();
  EXPECT_THAT(restart().getAvailableProfileIDs(), ElementsAre(1, 5, 6));
  EXPECT_EQ(profiles->getActiveProfileID(), 1);
}

TEST_F(UserProfilesTest, ASaveWritesOnlyWhatChangedOrWasAskedFor) {
  restart().createNewProfile();
  profiles->saveProfiles();
  const auto writtenBy = [&](const SaveRequest& request) {
    // With all six files gone, whatever exists after the save was written by that save. The
    // profiles are not told of the removal: a save goes by what has changed in memory, which is
    // why the first request below writes nothing.
    for (int id = 1; id <= 6; ++id) std::filesystem::remove(pathOf(id));
    profiles->saveProfiles(request);
    std::vector<int> ids{1, 2, 3, 4, 5, 6};
    std::erase_if(ids, [&](int id) { return !files.exists(nameOf(id), Folder::documents); });
    return ids;
  };
  restart();
  EXPECT_THAT(writtenBy({}), ElementsAre());
  EXPECT_THAT(writtenBy({.activeOnly = true, .skipCheck = true}), ElementsAre(2));
  // The change goes through a reference to the list and not through a setter, so a save has to
  // find it by itself. Player 1 is not the active one, so the next request passes it over, and the
  // one after that must still find it waiting.
  profiles->find(1)->chars().push_back(getSimpleChar());
  EXPECT_THAT(writtenBy({.activeOnly = true}), ElementsAre());
  EXPECT_THAT(writtenBy({}), ElementsAre(1));
}

// One value of a well-played profile at a time, as a hand that edits the file or an older game might leave it.
TEST_F(UserProfilesTest, WhateverLoadingChangesLeavesTheFileAsItWasBesideIt) {
  playALittle(restart().active());
  profiles->saveProfiles();
  const Json good = stored(1);
  restart();
  // The loop below means something only if the undamaged file loads without a repair; otherwise
  // each copy could stem from a fault that the test did not put there.
  ASSERT_FALSE(files.exists(nameOf(1) + ".before-repair", Folder::documents)) << "a sound file is not changed";

  const struct {
    const char* at;
    const char* value;  // null: the key is misspelt instead
  } changes[]{
      {"/chaptersUnlockedTable/hard", R"("5")"},
      {"/sweetsBugsWonNum_h/sweets", R"("109")"},
      {"/bodiesWonNum", R"("8")"},
      {"/chaptersUnlockedTable", nullptr},
      {"/name", "7"},
      {"/puzzleProgressTable_h", "null"},
      {"/puzzleLastPlayed_h/level", "40"},
      {"/sweets_h/0/0", "[1, 9, 3]"},
      {"/chars/1/hats", R"("no such hat")"},
      {"/isActive", R"("yes")"},
  };
  for (const auto& [at, value] : changes) {
    Json file = good;
    const Json::json_pointer pointer(at);
    if (value) {
      file[pointer] = Json::parse(value);
    } else {
      // Moves the value to a misspelt key, "chaptersUnlockedTableTypo", so that one key is missing
      // and an unknown one is there. Dropping the leading slash gives a key name only for a
      // pointer of one level.
      file[pointer.to_string().substr(1) + "Typo"] = file[pointer];
      file.erase(pointer.back());
    }
    // Kept as text, because the copy beside the file must match it byte for byte and not merely
    // hold the same values.
    const std::string text = file.dump(4);
    store(1, text);
    // Messages of an earlier round would otherwise satisfy the checks of this one.
    lines.clear();
    restart();
    EXPECT_EQ(read(nameOf(1) + ".before-repair"), text) << at;
    EXPECT_TRUE(hasLogged("profile1.json is kept as it was found in profile1.json.before-repair")) << at;
    // Takes the top-level key out of the pointer: in "/sweets_h/0/0" the second slash is at 9, so
    // 8 characters from position 1 give "sweets_h". "/name" has no second slash, and the huge
    // count that results is cut at the end of the text.
    EXPECT_TRUE(hasLogged(pointer.to_string().substr(1, pointer.to_string().find('/', 1) - 1))) << at;
    EXPECT_NE(stored(1), file) << at;
    // A copy that stayed would push the next round's to a numbered name, as the two restarts after
    // the loop show.
    std::filesystem::remove(pathOf(1) + ".before-repair");
  }
  store(1, R"({"isAvailable": true, "name": 8})");
  restart();
  store(1, R"({"isAvailable": true, "name": 9})");
  restart();
  EXPECT_EQ(read("profile1.json.before-repair"), R"({"isAvailable": true, "name": 8})");
  EXPECT_EQ(read("profile1.json.before-repair2"), R"({"isAvailable": true, "name": 9})");
}

// Run as somebody else in a process of its own, since the administrator may read anything. A socket cannot be opened
// by anybody.
TEST_F(UserProfilesTest, AFileThatCannotBeOpenedIsLeftAsItIsWhileTheOthersPlayOn) {
  namespace fs = std::filesystem;
  restart().active().setName("Mia");
  profiles->createNewProfile();
  profiles->active().setName("Leo");
  profiles->saveProfiles();
  const std::string mia = read(nameOf(1));
  // The child may run as another user, so it needs leave to read and replace these files. Player 1
  // is then closed to it, and slot 3 is emptied because bind() creates the socket at that path and
  // fails if something is there.
  for (const int id : {2, 4, 5, 6}) fs::permissions(pathOf(id), fs::perms::all);
  fs::permissions(pathOf(1), fs::perms::none);
  fs::remove(pathOf(3));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX};
  pathOf(3).copy(address.sun_path, sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << pathOf(3);
  fs::permissions(documents.path(), fs::perms::all);

  const auto play = [&] {
    constexpr uid_t kNobody = 65534;
    // Only the administrator has to step down. Exit code 2 keeps a failed change of user apart
    // from a failed check, which gives 1.
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    restart();
    // An expectation that fails in the child would not reach the parent, so the reason goes to
    // stderr and the result into the exit code. _exit() also skips the destructors of what the
    // child has copied from the parent.
    const auto fail = [](const char* why) {
      std::fprintf(stderr, "%s\n", why);
      _exit(1);
    };
    if (profiles->getAvailableProfileIDs() != std::vector{2}) fail("the readable player does not play");
    if (!hasLogged("profile1.json cannot be read, so it is left as it is")) fail("no word of the unreadable file");
    if (!hasLogged("profile3.json cannot be read")) fail("no word of the socket");
    // Slots 1 and 3 look like nobody's but are taken by files that cannot be read, so the two new
    // players must get 4 and 5. skipCheck then makes the save write unchanged players too, which
    // would expose a write to either of those files.
    profiles->createNewProfile();
    profiles->createNewProfile();
    profiles->saveProfiles({.skipCheck = true});
    if (profiles->getAvailableProfileIDs() != std::vector{2, 4, 5}) fail("a new player took an unreadable file's slot");
    _exit(0);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
  // The parent needs leave to read the file again before it can compare it.
  fs::permissions(pathOf(1), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(read(nameOf(1)), mia);
  EXPECT_TRUE(fs::is_socket(pathOf(3)));
  EXPECT_EQ(stored(4)["name"], "Player 4");
  for (const fs::directory_entry& file : fs::directory_iterator(documents.path()))
    EXPECT_EQ(file.path().string().find("damaged"), std::string::npos) << file.path();
  close(socket);
}

TEST_F(UserProfilesTest, AHugeFileIsPutAsideUnreadAndTheOthersPlayOn) {
  restart().active().setName("Mia");
  profiles->saveProfiles();
  // The cast comes before the shift, as a plain int is too narrow to be shifted by 40. The result
  // is the 1099511627776 that the message below has to name.
  constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;
  std::ofstream(pathOf(2)) << R"({"isAvailable": true, "name": "Leo"})";
  std::filesystem::resize_file(pathOf(2), kTerabyte);  // without a byte on the disk
  restart();
  EXPECT_TRUE(hasLogged("profile2.json is 1099511627776 bytes, more than the 1048576 that it can be, and is not read"));
  EXPECT_TRUE(hasLogged("profile2.json could not be read and has been put aside"));
  // The full size shows that the file was moved aside whole and not cut down on the way.
  EXPECT_EQ(std::filesystem::file_size(pathOf(2) + ".damaged"), kTerabyte);
  EXPECT_EQ(stored(2), (Json{{"isAvailable", false}}));
  EXPECT_THAT(profiles->getAvailableProfileIDs(), ElementsAre(1));
  EXPECT_EQ(profiles->active().name(), "Mia");
}

TEST_F(UserProfilesTest, DraftsOfACutShortSaveAreRemovedAndNeverTakenForProgress) {
  restart().active().setName("Mia");
  profiles->saveProfiles();
  // A complete profile under its own name, so that a draft taken for progress would show up as
  // "Draft" or as an extra player 4.
  const std::string draft = R"({"isAvailable": true, "isActive": true, "name": "Draft"})";
  const std::vector<std::string> drafts{"profile1.json.draft-a1B2c3", "profile1.json.draft-XXXXXX",
                                        "profile4.json.draft-zzzzzz"};
  // Near misses that must stay: two belong to a player but are no drafts, and one is a draft of a
  // file that is no player's.
  const std::vector<std::string> others{"profile1.json.damaged", "profile1.json.backup", "notes.json.draft-a1B2c3"};
  for (const std::string& name : drafts) std::ofstream(documents.path() + "/" + name) << draft;
  for (const std::string& name : others) std::ofstream(documents.path() + "/" + name) << draft;
  EXPECT_THAT(restart().getAvailableProfileIDs(), ElementsAre(1));
  EXPECT_EQ(profiles->active().name(), "Mia");
  for (const std::string& name : drafts) EXPECT_FALSE(files.exists(name, Folder::documents)) << name;
  for (const std::string& name : others) EXPECT_EQ(read(name), draft) << name;
}

// The first game is this process, holding the folder as the game does from its start to its end.
TEST_F(UserProfilesTest, ASecondGameOnTheSameFolderWritesNothing) {
  restart().active().setName("Mia");
  profiles->saveProfiles();
  const std::string before = read(nameOf(1));
  const auto second = [&] {
    std::vector<std::string> seen;
    const Log otherLog([&](std::string_view line) { seen.emplace_back(line); });
    // A second set of files with a lock of its own on the folder that the fixture already holds,
    // so this one has to find the folder in use.
    Files other({.documents = documents.path()}, &otherLog, std::make_shared<const FolderLock>(documents.path()));
    UserProfiles players(other, context());
    players.loadProfiles();
    // Changing and creating players still works in memory, which is why player 2 is expected to be
    // active at the end. The forced save after it must leave the folder alone.
    players.active().setName("Stale");
    players.createNewProfile();
    players.saveProfiles({.skipCheck = true});
    const bool warned = !seen.empty() && seen.front().find("WARNING: another program is using") == 0;
    _exit(warned && !other.mayWriteDocuments() && players.active().name() == "Player 2" ? 0 : 1);
  };
  EXPECT_EXIT(second(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(read(nameOf(1)), before);
  EXPECT_EQ(stored(2), (Json{{"isAvailable", false}}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents.path()), {}), 6);
}

// The castle cannot be played, and its progress is there again once the file is back.
TEST_F(UserProfilesTest, AChainThatCannotBeReadLeavesItsChapterAsItWas) {
  // Writes the chains of all chapters in both runs, so calling it with false also brings back the
  // one that an earlier call took away.
  const auto shipChains = [&](bool withoutOne) {
    for (const Difficulty difficulty : kDifficulties) {
      for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
        const std::string name = Levels::chainFileName(difficulty, chapter);
        std::filesystem::create_directories(std::filesystem::path(files.path(name)).parent_path());
        std::ofstream(files.path(name)) << chainText();
      }
    }
    if (withoutOne) std::filesystem::remove(files.path(Levels::chainFileName(Difficulty::easy, 2)));
  };
  shipChains(false);
  Levels shipped(files, log);
  // Stands in for restart(), because the profiles have to be built on the levels read here. The
  // chains are read first, since loading judges progress by them. The returned pointer dies with
  // the next call, so the player is fetched anew each time.
  const auto load = [&] {
    for (const Difficulty difficulty : kDifficulties) shipped.initLevels(difficulty);
    profiles.emplace(files, ProfileContext{settings, shipped, random, log});
    profiles->loadProfiles();
    return &profiles->active();
  };
  Profile* player = load();
  for (int puzzle = 1; puzzle <= kPuzzles; ++puzzle) player->setPuzzleProgress({1, puzzle});
  for (int puzzle = 1; puzzle <= 3; ++puzzle) player->setPuzzleProgress({2, puzzle});
  player->setPuzzleLastPlayed({2, 4});
  player->setSweetsBugs(CollectibleKind::spiders, 2, {{.cell = {2, 3, 7}}});
  player->setSweetsBugs(CollectibleKind::sweets, 2, {{.cell = {4, 4, 9}}, {.state = SweetBugEntry::State::won}});
  profiles->saveProfiles();
  const std::string before = read(nameOf(1));

  shipChains(true);
  lines.clear();
  player = load();
  EXPECT_THAT(lines,
              ElementsAre("ERROR: level_data/levelTable_ch2/easy.txt cannot be read: its castle cannot be played, "
                          "and the players' progress there is kept as it is"))
      << "one line for the one fault";
  EXPECT_EQ(player->puzzlesSolvedInChapter(2), 3);
  EXPECT_EQ(player->puzzleLastPlayed(), (PuzzleID{2, 4}));
  EXPECT_EQ(player->sweetsBugs(CollectibleKind::spiders, 2).front().cell, (Cell{2, 3, 7}));
  // Forced, because an unchanged player would not be written at all: the equal text then proves
  // that the progress in the unreadable chapter is written back and not just left lying in an
  // untouched file.
  profiles->saveProfiles({.skipCheck = true});
  EXPECT_EQ(read(nameOf(1)), before);
  EXPECT_FALSE(files.exists(nameOf(1) + ".before-repair", Folder::documents));

  shipChains(false);
  EXPECT_EQ(load()->puzzleLastPlayed(), (PuzzleID{2, 4}));
}

TEST_F(UserProfilesTest, ADamagedFileIsPutAsideAndNeverOverAnEarlierOne) {
  // Cut off inside a string, so it cannot be parsed. The "[]" further down is valid JSON but no
  // object, and has to be treated the same way.
  store(3, R"({"isAvailable": true, "name": "Mi)");
  EXPECT_THAT(restart().getAvailableProfileIDs(), ElementsAre(1));
  store(3, "[]");
  restart();
  EXPECT_EQ(read("profile3.json.damaged"), R"({"isAvailable": true, "name": "Mi)");
  EXPECT_EQ(read("profile3.json.damaged2"), "[]");
  EXPECT_EQ(stored(3), (Json{{"isAvailable", false}}));
}

TEST_F(UserProfilesTest, AFullDiskLosesNothingAndTheNextSaveTriesAgain) {
  restart().active().setName("Mia");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // No file may grow beyond 100 bytes, less than a profile needs, so the write fails midway as on
  // a full disk. The hard limit stays as it was, since an ordinary user could not raise it again.
  const rlimit full{.rlim_cur = 100, .rlim_max = usual.rlim_max};
  // Going over the limit also sends SIGXFSZ, which ends the process by default. Ignored before the
  // limit is set and restored after it is lifted, it leaves the write to fail with an error.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  profiles->saveProfiles();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_TRUE(hasLogged("profile1.json could not be saved"));
  EXPECT_EQ(stored(1)["name"], "Player 1");
  // Nothing has changed since the failed save, so this one writes only if the failure did not
  // count as saved.
  profiles->saveProfiles();
  EXPECT_EQ(stored(1)["name"], "Mia");
}

// Runs in a process of its own, because the administrator may write anywhere and has to become somebody else.
TEST_F(UserProfilesTest, AReadOnlyFolderLosesNothing) {
  restart();
  // Loading would put this file aside, which takes a write to the folder. It must stay under its
  // own name when that fails.
  store(2, "damaged");
  namespace fs = std::filesystem;
  // The file itself may be written, but nothing can be created or renamed in its folder. A save
  // that fell back on writing in place would therefore be noticed.
  fs::permissions(pathOf(1), fs::perms::all);
  fs::permissions(documents.path(), fs::perms{0555});
  const auto play = [&] {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    restart().active().setName("Mia");
    profiles->saveProfiles();
    _exit(hasLogged("profile1.json could not be saved") ? 0 : 1);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
  fs::permissions(documents.path(), fs::perms::owner_all);
  EXPECT_EQ(stored(1)["name"], "Player 1");
  EXPECT_EQ(read(nameOf(2)), "damaged");
}

TEST_F(UserProfilesTest, AProcessKilledWhileSavingLeavesAWholeProfile) {
  playALittle(restart().active());
  profiles->saveProfiles();
  std::set<std::string> names;
  // Forty rounds at least, and up to 200 as long as fewer than two names have been seen. One name
  // alone could be the one saved before the first round.
  for (int round = 0; round < 40 || (names.size() < 2 && round < 200); ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The condition never changes: the child saves until it is killed, and the parent, whose child
    // is not 0, skips the loop.
    for (int save = 0; child == 0; ++save) {
      profiles->active().setName("Round " + std::to_string(round) + "." + std::to_string(save));
      profiles->saveProfiles({.activeOnly = true});
    }
    // On a slow disk no save gets through in so short a time, so each extra round waits longer.
    usleep(static_cast<useconds_t>(random.range(0, 10'000) + 20'000 * std::max(0, round - 39)));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it cannot write while the parent loads the
    // same files.
    waitpid(child, nullptr, 0);
    // A lost or half-written file would have been replaced or repaired, and a new player starts
    // with 8 hats, not 12.
    ASSERT_EQ(restart().active().getWonNum(PartType::hats), 12);
    names.insert(profiles->active().name());
  }
  EXPECT_GE(names.size(), 2u) << "no save ever got through";
}

// One value of a good file is replaced, and sometimes its bytes are damaged too.
std::string mutate(Json file, Random& random) {
  static const std::string kNested = std::string(20'000, '[') + std::string(20'000, ']');
  static const std::vector<std::string> kValues{
      "null", "false", "0",  "-1", "2.5",  "1e308",        "-1e308",  "99999999999999999999",
      "7",    "\"\"",  "[]", "{}", "[[]]", "\"\xc3\x28\"", "\"gem\"", "[1,2,3,4,5]"};
  // Walks down from the top through random children. A list or object with something in it is
  // entered with a chance of two in three, so whole tables get replaced as well as single values.
  // The file must not be empty, or there is no child to pick.
  Json* value = &file;
  do {
    value = &*std::next(value->begin(), random.range(0, static_cast<int>(value->size()) - 1));
  } while (value->is_structured() && !value->empty() && !random.oneIn(3));
  *value = "@";
  std::string text = file.dump();
  // The marker is swapped in the finished text because some replacements, such as the broken
  // UTF-8, could not be put through dump(). The 3 covers the marker and its two quotes. One round
  // in 50 gets lists nested 20,000 deep.
  text.replace(text.find("\"@\""), 3, random.oneIn(50) ? kNested : random.pick(kValues).value());
  const int at = random.range(0, static_cast<int>(text.size()) - 1);
  if (random.oneIn(20))
    text.resize(at);
  else if (random.oneIn(10))
    text[at] = static_cast<char>(random.range(0, 255));
  return text;
}

TEST_F(UserProfilesTest, TenThousandMutatedFilesEachLeaveOnePlayableActiveProfile) {
  playALittle(restart().active());
  profiles->saveProfiles();
  const Json good = stored(1);
  log.setDebugEnabled(false);
  for (int round = 0; round < 10'000; ++round) {
    const std::string text = mutate(good, random);
    store(1, text);
    const Profile& player = restart().active();
    // Both kinds of copy are removed in each round, or thousands of numbered ones would pile up.
    // Removing one that does not exist is no error.
    for (const char* aside : {".damaged", ".before-repair"}) std::filesystem::remove(pathOf(1) + aside);

    ASSERT_THAT(profiles->getAvailableProfileIDs(), ElementsAre(1));
    const auto [chapter, puzzle] = player.puzzleLastPlayed();
    ASSERT_TRUE(chapter >= 1 && chapter <= kNumChapters && puzzle >= 1 && puzzle <= kPuzzles) << text;
    ASSERT_TRUE(findPart(PartType::bodies, player.playChar().bodies) && !player.name().empty()) << text;
    // Building a profile from a record that was already repaired must change nothing. If it did,
    // one pass would not be enough and the next start would alter the player again.
    ASSERT_EQ(Profile(context(), 1, player.record()).record(), player.record()) << "repaired only in part: " << text;
  }
}

}  // namespace
}  // namespace wz
