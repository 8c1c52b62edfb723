/*
 * Takes two memory figures. The peak comes from a separate playtest process, fed a short script
 * through a pipe and then waited for, so the bench's own memory does not count in it. The growth
 * comes from one session inside this process that enters and leaves chapters many times. Its two
 * readings are taken in the same state, back at the castles after a wait and a picture, so that
 * their difference shows what the rounds left behind.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/measures.h"
#include "bench/process.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/scene/scenes.h"

namespace wz {
namespace {

// The rounds take the chapters in turn from 1, so this many enters each chapter once, and what a
// first visit leaves in memory is there before the first reading.
constexpr int kWarmUpRounds = kNumChapters;
constexpr int kRounds = 50;
constexpr double kBytesPerMiB = 1024.0 * 1024;
constexpr Ms kLongestChange = 5000ms;
constexpr Ms kTimeInGame = 1500ms;
constexpr Ms kTimeToForget = 5000ms;  // the art library looks every 4 s

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  // The first field of statm is the total size and the second the resident one, both in pages;
  // reading twice into one variable keeps the second.
  statm >> pages >> pages;
  return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMiB;
}

// Once the art that nobody holds has been forgotten and its textures freed.
double settledMiB(Session& session) {
  session.hand().wait(kTimeToForget);
  session.renderer().draw(session.runtime());
  return residentMiB();
}

// Into a chapter from the castles, a look around, a picture, and back to the castles.
void enterAndLeave(Session& session, int chapter) {
  Navigation& navigation = session.app().navigation();
  Scenes& scenes = session.runtime().scenes();
  session.app().profiles().active().setPuzzleLastPlayed({chapter, 1});
  navigation.onLoadGame(chapter);
  // The limit is counted in ticks played, not in wall time, so a slow machine does not use it up
  // sooner.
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

// The level must name its puzzle, which is dereferenced here without a check.
void measurePeakMemory(Report& report, const GameStart& level) {
  const std::filesystem::path shot = std::filesystem::temp_directory_path() / fmt::format("bench-{}.png", getpid());
  int script[2];
  // The flag keeps the write end out of the program, which would otherwise hold its own input open
  // and never see it end. The copy made onto its standard input does not carry the flag.
  if (pipe2(script, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t program =
      startProgram({buildFolder() / "playtest", "run", "--window", fmt::format("{}x{}", kWindow.width, kWindow.height),
                    "--chapter", std::to_string(level.chapter), "--difficulty", std::string(toString(level.difficulty)),
                    "--puzzle", std::to_string(*level.puzzle), "-"},
                   {}, script[0], true);
  close(script[0]);
  const std::string lines = fmt::format("wait 2500\nshot {0}\nwait 1000\nshot {0}\nquit\n", shot.string());
  const bool written = write(script[1], lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
  close(script[1]);
  const Ending ending = waitForProgram(program);
  std::filesystem::remove(shot);
  if (!written || !ending.succeeded) {
    throw std::runtime_error(
        fmt::format("the run in the busiest level failed; try ./dev playtest run --chapter {} "
                    "--difficulty {} --puzzle {} -",
                    level.chapter, toString(level.difficulty), *level.puzzle));
  }
  report.add("rss_mib", ending.peakMiB);
}

void measureGrowth(Report& report) {
  Session session({.window = kWindow, .withoutScene = true});
  Profile& profile = session.app().profiles().active();
  solveUpTo(profile, session.app().levels(), kPastLastPuzzle);
  session.app().navigation().onExitLevel();
  for (int round = 0; round < kWarmUpRounds; ++round) enterAndLeave(session, round % kNumChapters + 1);
  const double before = settledMiB(session);
  for (int round = 0; round < kRounds; ++round) enterAndLeave(session, round % kNumChapters + 1);
  report.add("growth_mib", settledMiB(session) - before);
  failOnErrors(session, "entering and leaving");
}

}  // namespace wz
