#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/measures.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/scene/scenes.h"

extern char** environ;

namespace wz {
namespace {

constexpr PixelSize kWindow{1024, 768};
constexpr int kWarmUpRounds = kNumChapters;
constexpr int kRounds = 50;
constexpr double kBytesPerMiB = 1024.0 * 1024;
constexpr Ms kLongestChange = 5000ms;
constexpr Ms kTimeInGame = 1500ms;

std::filesystem::path besideThisProgram(const std::string& name) {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages >> pages;
  return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMiB;
}

// Into a chapter from the castles, a look around, a picture, and back to the castles.
void enterAndLeave(Session& session, int chapter) {
  Navigation& navigation = session.app().navigation();
  Scenes& scenes = session.runtime().scenes();
  session.app().profiles().active().setPuzzleLastPlayed({chapter, 1});
  navigation.onLoadGame(chapter);
  if (!session.hand().waitUntil([&] { return session.game() && !scenes.isChanging(); }, kLongestChange)) {
    throw std::runtime_error(fmt::format("chapter {} did not start", chapter));
  }
  session.hand().wait(kTimeInGame);
  session.renderer().draw(session.runtime());
  navigation.onExitLevel();
  if (!session.hand().waitUntil(
          [&] { return navigation.getCurrLevelName() == SceneId::levels && !scenes.isChanging(); }, kLongestChange)) {
    throw std::runtime_error(fmt::format("chapter {} did not end", chapter));
  }
  session.renderer().draw(session.runtime());
}

}  // namespace

void measurePeakMemory(Report& report, const GameStart& level) {
  const std::filesystem::path shot = std::filesystem::temp_directory_path() / fmt::format("bench-{}.png", getpid());
  const std::string program = besideThisProgram("playtest");
  const std::string window = fmt::format("{}x{}", kWindow.width, kWindow.height);
  const std::string chapter = std::to_string(level.chapter), puzzle = std::to_string(*level.puzzle);
  const std::string difficulty(toString(level.difficulty));
  const std::vector<const char*> words{program.c_str(),
                                       "run",
                                       "--window",
                                       window.c_str(),
                                       "--chapter",
                                       chapter.c_str(),
                                       "--difficulty",
                                       difficulty.c_str(),
                                       "--puzzle",
                                       puzzle.c_str(),
                                       "-",
                                       nullptr};
  int script[2];
  if (pipe(script) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, script[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, script[1]);
  // Mesa's software driver, whatever the machine has.
  std::vector<char*> environment{const_cast<char*>("LIBGL_ALWAYS_SOFTWARE=1")};
  for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
  environment.push_back(nullptr);
  pid_t child = 0;
  const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char* const*>(words.data()),
                                  environment.data());
  posix_spawn_file_actions_destroy(&actions);
  close(script[0]);
  const std::string lines = fmt::format("wait 2500\nshot {0}\nwait 1000\nshot {0}\nquit\n", shot.string());
  if (failure == 0) (void)!write(script[1], lines.data(), lines.size());
  close(script[1]);
  if (failure != 0) throw std::runtime_error("cannot start " + program);

  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  std::filesystem::remove(shot);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the level's run failed");
  report.add("rss_mib", static_cast<double>(usage.ru_maxrss) * 1024 / kBytesPerMiB);
}

void measureGrowth(Report& report) {
  Session session({.window = kWindow, .withoutScene = true});
  Profile& profile = session.app().profiles().active();
  solveUpTo(profile, session.app().levels(), kPastLastPuzzle);
  session.app().navigation().onExitLevel();
  for (int round = 0; round < kWarmUpRounds; ++round) enterAndLeave(session, round % kNumChapters + 1);
  const double before = residentMiB();
  for (int round = 0; round < kRounds; ++round) enterAndLeave(session, round % kNumChapters + 1);
  report.add("growth_mib", residentMiB() - before);
  if (!session.errors().empty()) throw std::runtime_error("entering and leaving: " + session.errors().front());
}

}  // namespace wz
