#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collectibleKind.h"
#include "foundation/difficulty.h"
#include "runtime/physics/drawMode.h"
#include "runtime/system/date.h"
#include "runtime/system/device.h"

namespace wz {

class Log;

// A test build prints the log, skips the splash and switches the developer aids on.
enum class Build { release, test };

// The build that CMake's WUZZLETS_TEST_BUILD option chose.
Build configuredBuild();

// Each is "name" or "name:port". Nothing is ever asked of one that is empty.
struct Hosts {
  std::string maker = {};         // serves the catalogue and the parents' page, over HTTPS
  std::string reachability = {};  // the two probes, on port 80 unless they name another
  std::string connection = {};
};

// The hosts that CMake's WUZZLETS_..._HOST settings named.
Hosts configuredHosts();

// `noIcon` loads the catalogue but offers no way to its screen.
enum class ShowMoreApps { no, noIcon, yes };

struct StoreAndPlatform {
  Store store;
  Platform platform;
};

// The one place of configuration. Everything is fixed in the build or worked out at start; nothing is saved.
class Settings {
 public:
  static constexpr int maxRows = 7;  // of a puzzle's grid
  static constexpr int maxColumns = 9;
  static constexpr int maxChars = 60;  // in one profile
  static constexpr std::string_view appLocalName = "wuzzlets_gloamhold";

  explicit Settings(Log& log, Build build = Build::release, DeviceInfo device = {}, const Date& today = {});

  bool getTestMode() const { return build_ == Build::test; }
  StoreAndPlatform getStoreAndPlatform() const;
  const DeviceInfo& device() const { return device_; }

  static constexpr int getMaxNumProfiles() { return 6; }
  // What a new profile starts with.
  static constexpr Difficulty getDifficultyMode() { return Difficulty::easy; }
  bool getMusicEnabled() const { return !getTestMode(); }

  static constexpr int getNumSweetsPerChapter() { return 16; }
  static constexpr int getNumBubblesPerChapter() { return 6; }
  static constexpr std::string_view getBubbleSweetType() { return "gem"; }
  // Spiders or bats. An unknown chapter is logged and counts as the first, sweets are logged and count as bats.
  int getNumBugsInChapter(int chapter, CollectibleKind kind, Difficulty difficulty) const;
  int getNumBugsInMode(CollectibleKind kind, Difficulty difficulty) const;

  // Whether the app catalogue has stored the server's answer during this run.
  bool getRemoteDataStoredLocally() const { return remoteDataStoredLocally_; }
  void setRemoteDataStoredLocally(bool stored) { remoteDataStoredLocally_ = stored; }

  bool xMas = false;  // the winter look
  bool showSplash = true;
  bool loadFromFile = true;  // profiles are read and saved
  bool parentsGate = true;
  bool externalLinksAllowed = true;
  Hosts hosts = configuredHosts();
  ShowMoreApps showMoreApps = ShowMoreApps::yes;
  bool loadMoreAppsFromServer = true;
  std::vector<std::string> moreAppsIconScenes = {"navHome"};

  // Developer aids.
  bool printsEnabled = false;
  std::optional<std::string> screenAfterSplash;
  bool manualAppStore = false;  // pose as an Android device on the Google store
  bool cheatGate = false;       // gates stand open, and a touch on one enters it
  bool displayChapterLevel = false;
  bool bordersVisible = false;
  DrawMode drawMode = DrawMode::normal;
  bool testQuickCroc = false;  // crocodiles fall asleep at once
  // How many of the first "bodies", "hair", "hats" or "props" a new player owns, for the types named; no number means
  // all of them. Read in a test build only, and empty there too unless a developer fills it.
  std::map<std::string, std::optional<int>, std::less<>> initWonNumTest;

 private:
  struct BugCounts {
    int spiders;
    int bats;
  };

  void loadDefaults();
  void loadTestDefaults();

  Log& log_;
  Build build_;
  DeviceInfo device_;
  PerDifficulty<std::array<BugCounts, 6>> bugsInChapter_;
  bool remoteDataStoredLocally_ = false;
};

}  // namespace wz
