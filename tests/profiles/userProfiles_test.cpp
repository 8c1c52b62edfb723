#include "profiles/userProfiles.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
  static std::string nameOf(int id) { return "profile" + std::to_string(id) + ".json"; }
  std::string pathOf(int id) { return files.path(nameOf(id), Folder::documents); }
  std::string read(const std::string& name) { return files.read(name, Folder::documents).value_or("(no file)"); }
  Json stored(int id) { return Json::parse(read(nameOf(id))); }
  void store(int id, const std::string& text) { std::ofstream(pathOf(id), std::ios::binary) << text; }

  // A player's file after a restart, when it held only these keys before.
  Json reloaded(const std::string& keys) {
    store(1, R"({"isAvailable": true, )" + keys + "}");
    restart();
    return stored(1);
  }

  // Uses every form that a file can hold.
  void playALittle(Profile& player) {
    using enum CollectibleKind;
    player.setName("Zoë");
    player.setMusicEnabled(false);
    player.setGameDifficulty(Difficulty::hard);
    player.setPuzzleProgress({1, 1});
    player.setPuzzleLastPlayed({1, 2});
    player.setSweetsBugs(sweets, 1,
                         {{.cell = {2, 3, 1}}, {.cell = {2, 4, 1}, .sweetType = "gem"}, {.cell = {2, 5, 1}}, {}});
    player.setSweetsBugs(spiders, 1, {{.cell = {4, 5, 6}, .side = Side::left}});
    player.setSweetsBugs(bats, 1, {{.cell = {1, 1, 1}}});
    player.winSweetBug(sweets, 1, {2, 5, 1}, "donut");
    player.winSweetBug(bats, 1, {1, 1, 1});
    player.setWonNum(PartType::hats, 12);
    player.chars().push_back({"red", "brown", partIds(PartType::hats)[0], {partIds(PartType::props)[0]}});
    player.setPlayCharNum(2);
  }
};

TEST_F(UserProfilesTest, AFirstStartLeavesOnePlayerAndFiveFreeSlots) {
  restart();
  const Json file = stored(1);
  EXPECT_EQ(file.size(), 28u);
  const Json expected =
      Json::parse(R"({"isAvailable": true, "isActive": true, "name": "Player 1", "gameDifficulty": "easy",
      "musicEnabled": true, "bodiesWonNum": 8, "hairWonNum": 6, "hatsWonNum": 8, "propsWonNum": 7,
      "chars": [{"bodies": "cyan"}], "playCharNum": 1, "chaptersUnlockedTable": {"easy": 0, "hard": 0},
      "puzzleProgressTable_h": [0, 0, 0, 0, 0, 0], "puzzleLastPlayed_e": {"chapter": 1, "level": 1},
      "bats_h": [[], [], [], [], [], []], "sweetsBugsWonNum_e": {"sweets": 0, "spiders": 0, "bats": 0}})");
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(file.at(key), value) << key;
  for (int id = 2; id <= 6; ++id) EXPECT_EQ(stored(id), (Json{{"isAvailable", false}}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents.path()), {}), 6);
}

TEST_F(UserProfilesTest, EverythingSurvivesARestart) {
  playALittle(restart().active());
  profiles->saveProfiles();
  EXPECT_EQ(stored(1)["sweets_h"][0], Json::parse(R"([[1, 2, 3], [1, 2, 4, "gem"], ["donut"], []])"));
  EXPECT_EQ(stored(1)["spiders_h"][0], Json::parse(R"([[6, 4, 5, "l"]])"));
  EXPECT_EQ(stored(1)["bats_h"][0], Json::parse(R"(["done"])"));
  const ProfileRecord before = profiles->active().record();
  EXPECT_EQ(restart().active().record(), before);
}

TEST_F(UserProfilesTest, BadValuesAreRepairedOneByOne) {
  const std::string full = R"("puzzleProgressTable_e": [0,0,0,0,0,0], "puzzleProgressTable_h": [0,0,0,0,0,0], )";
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
  for (const auto& [keys, at, becomes] : cases)
    EXPECT_EQ(reloaded(keys).at(Json::json_pointer(at)), Json::parse(becomes)) << keys;

  const Json hatted{{"bodies", "red"}, {"hats", partIds(PartType::hats).back()}};
  EXPECT_EQ(reloaded("\"chars\": " + Json(70, hatted).dump())["chars"], Json(60, Json{{"bodies", "red"}}));
}

TEST_F(UserProfilesTest, LoadingSettlesOnOneActivePlayerAndRepairsEachInItsOwnSlot) {
  store(2, R"({"isAvailable": true})");
  store(3, R"({"isAvailable": true, "isActive": true})");
  store(5, R"({"isAvailable": true, "isActive": true, "bodies": ["cyan"], "bodiesWonNum": 10})");
  EXPECT_EQ(restart().getActiveProfileID(), 3);
  EXPECT_EQ(stored(5)["isActive"], false);
  EXPECT_EQ(std::pair(stored(3)["bodiesWonNum"], stored(5)["bodiesWonNum"]), std::pair(Json(8), Json(17)));

  store(3, R"({"isAvailable": false})");
  EXPECT_EQ(restart().active().name(), "Player 2");
  EXPECT_THAT(profiles->getAvailableProfileIDs(), ElementsAre(2, 5));
}

TEST_F(UserProfilesTest, PlayersAreCreatedChangedAndDeleted) {
  UserProfiles& players = restart();
  EXPECT_FALSE(players.deleteProfile());
  for (int id = 2; id <= 6; ++id) EXPECT_TRUE(players.createNewProfile());
  EXPECT_FALSE(players.createNewProfile());

  EXPECT_TRUE(players.changeActiveProfile(4));
  EXPECT_TRUE(players.deleteProfile(3));
  EXPECT_EQ(players.getActiveProfileID(), 4);
  for (const int id : {0, 3, 4, 7}) EXPECT_FALSE(players.changeActiveProfile(id));
  EXPECT_FALSE(players.deleteProfile(3));
  players.deleteProfile();
  EXPECT_EQ(players.getActiveProfileID(), 2);
  players.deleteProfile(1);
  players.deleteProfile();
  EXPECT_EQ(players.getActiveProfileID(), 5);

  players.createNewProfile();
  players.saveProfiles();
  EXPECT_THAT(restart().getAvailableProfileIDs(), ElementsAre(1, 5, 6));
  EXPECT_EQ(profiles->getActiveProfileID(), 1);
}

TEST_F(UserProfilesTest, ASaveWritesOnlyWhatChangedOrWasAskedFor) {
  restart().createNewProfile();
  profiles->saveProfiles();
  const auto writtenBy = [&](const SaveRequest& request) {
    for (int id = 1; id <= 6; ++id) std::filesystem::remove(pathOf(id));
    profiles->saveProfiles(request);
    std::vector<int> ids{1, 2, 3, 4, 5, 6};
    std::erase_if(ids, [&](int id) { return !files.exists(nameOf(id), Folder::documents); });
    return ids;
  };
  restart();
  EXPECT_THAT(writtenBy({}), ElementsAre());
  EXPECT_THAT(writtenBy({.activeOnly = true, .skipCheck = true}), ElementsAre(2));
  profiles->find(1)->chars().push_back(getSimpleChar());
  EXPECT_THAT(writtenBy({.activeOnly = true}), ElementsAre());
  EXPECT_THAT(writtenBy({}), ElementsAre(1));
}

TEST_F(UserProfilesTest, ADamagedFileIsPutAsideAndNeverOverAnEarlierOne) {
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
  const rlimit full{.rlim_cur = 100, .rlim_max = usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  profiles->saveProfiles();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_TRUE(hasLogged("profile1.json could not be saved"));
  EXPECT_EQ(stored(1)["name"], "Player 1");
  profiles->saveProfiles();
  EXPECT_EQ(stored(1)["name"], "Mia");
}

// Runs in a process of its own, because the administrator may write anywhere and has to become somebody else.
TEST_F(UserProfilesTest, AReadOnlyFolderLosesNothing) {
  restart();
  store(2, "damaged");
  namespace fs = std::filesystem;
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
  for (int round = 0; round < 40 || (names.size() < 2 && round < 200); ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    for (int save = 0; child == 0; ++save) {
      profiles->active().setName("Round " + std::to_string(round) + "." + std::to_string(save));
      profiles->saveProfiles({.activeOnly = true});
    }
    // On a slow disk no save gets through in so short a time, so each extra round waits longer.
    usleep(static_cast<useconds_t>(random.range(0, 10'000) + 20'000 * std::max(0, round - 39)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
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
  Json* value = &file;
  do {
    value = &*std::next(value->begin(), random.range(0, static_cast<int>(value->size()) - 1));
  } while (value->is_structured() && !value->empty() && !random.oneIn(3));
  *value = "@";
  std::string text = file.dump();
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
    std::filesystem::remove(pathOf(1) + ".damaged");

    ASSERT_THAT(profiles->getAvailableProfileIDs(), ElementsAre(1));
    const auto [chapter, puzzle] = player.puzzleLastPlayed();
    ASSERT_TRUE(chapter >= 1 && chapter <= kNumChapters && puzzle >= 1 && puzzle <= kPuzzles) << text;
    ASSERT_TRUE(findPart(PartType::bodies, player.playChar().bodies) && !player.name().empty()) << text;
    ASSERT_EQ(Profile(context(), 1, player.record()).record(), player.record()) << "repaired only in part: " << text;
  }
}

}  // namespace
}  // namespace wz
