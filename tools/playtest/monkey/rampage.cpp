#include "playtest/monkey/rampage.h"

#include <fmt/core.h>

#include <utility>

#include "game/gameScene.h"
#include "levels/levels.h"
#include "playtest/monkey/keeper.h"
#include "playtest/monkey/monkey.h"
#include "playtest/solve/player.h"
#include "playtest/state.h"
#include "runtime/core/log.h"
#include "runtime/physics/physics.h"
#include "runtime/scene/scenes.h"

namespace wz {
namespace {

constexpr Ms kShortestRun = 5000ms;
constexpr Ms kLongestRun = 300000ms;
constexpr Ms kTimeToCalmDown = 4000ms;
constexpr int kStepsToGetHome = 40;

std::string placeOf(Session& session) {
  GameScene* game = session.game();
  if (!game) return "menus";
  return fmt::format("{} {}", game->game().commonLevel().activeChapterNum,
                     toString(session.app().profiles().active().gameDifficulty()));
}

class Rampager {
 public:
  explicit Rampager(const SessionDef& def) : def_(def), random_(def.seed), scratch_(buildFolders()) {
    def_.echoLog = false;
    if (!def_.dataFolder) def_.dataFolder = scratch_.path("documents", Folder::temporary);
    Log quiet([](std::string_view) {});
    Levels levels(scratch_, quiet);
    for (const Difficulty difficulty : kDifficulties) {
      levels.initLevels(difficulty);
      for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
        puzzles_[difficulty][chapter - 1] = levels.getTotalPuzzles(difficulty, chapter);
      }
    }
  }

  // Answers the game time that it took.
  Ms runOnce(Ms timeLeft, std::map<std::string, Ms>& timeSpent) {
    SessionDef def = def_;
    def.seed = random_.range(1, 1 << 30);
    if (!def.game && random_.oneIn(2)) {
      const int chapter = random_.range(1, kNumChapters);
      const Difficulty difficulty = random_.pick(kDifficulties);
      def.game = {chapter, difficulty, random_.range(1, std::max(1, puzzles_[difficulty][chapter - 1]))};
    }
    Session session(def);
    try {
      play(session, def.seed, std::min(timeLeft, Ms(random_.range(kShortestRun.count(), kLongestRun.count()))),
           timeSpent);
    } catch (const PlayFailure&) {
      printScene(session);
      throw;
    }
    return std::max(session.runtime().now(), kShortestRun);
  }

 private:
  void play(Session& session, std::uint64_t seed, Ms end, std::map<std::string, Ms>& timeSpent) {
    Monkey monkey(session, seed);
    const auto spend = [&](auto&& doing) {
      const Ms before = session.runtime().now();
      std::string place = placeOf(session);
      doing();
      timeSpent[std::move(place)] += session.runtime().now() - before;
    };
    bool justStarted = true;
    std::size_t linesRead = 0;
    while (session.runtime().now() < end && !session.hasExited()) {
      spend([&] { monkey.act(); });
      checkWinnings(session, justStarted);
      checkLog(session, linesRead);
    }
    // The other runs end in the middle of whatever is going on.
    if (!session.hasExited() && random_.oneIn(2)) {
      spend([&] {
        monkey.liftFingers();
        session.hand().lift({});
        session.hand().wait(kTimeToCalmDown);
        checkPlayGoesOn(session);
      });
      spend([&] { checkMenusAnswer(session); });
      checkWinnings(session, justStarted);
    }
    session.quit();
    checkLog(session, linesRead);
  }

  // To the standard error, for whoever looks into a failure.
  static void printScene(Session& session) {
    constexpr std::size_t kLinesShown = 40;
    fmt::print(stderr, "at {} ms of this run: {}\n", session.runtime().now().count(),
               session.hasExited() ? "the game has exited" : describeState(session));
    const std::vector<std::string>& log = session.log();
    for (std::size_t i = log.size() - std::min(log.size(), kLinesShown); i < log.size(); ++i) {
      fmt::print(stderr, "  {}\n", log[i]);
    }
  }

  void checkWinnings(Session& session, bool& justStarted) {
    const UserProfiles& profiles = session.app().profiles();
    if (profiles.getActiveProfileID() == 0) return;  // not loaded before the splash has ended
    keeper_.look(profiles, std::exchange(justStarted, false));
  }

  // From any mess, a drag or the reset button leads on to the next puzzle.
  static void checkPlayGoesOn(Session& session) {
    if (!session.game() || session.runtime().scenes().isChanging()) return;
    const CommonLevel& level = session.game()->game().commonLevel();
    if (level.gameStatus == GameStatus::end) return;
    try {
      Player player(session, std::nullopt);
      player.wantsSweets = false;
      if (level.inLastLevel()) return player.playChapter();
      if (!level.currLevelIsRunner()) {
        player.reset();
        player.solvePuzzle();
      }
      player.runToPuzzle();
    } catch (const PlayFailure& failure) {
      throw PlayFailure(
          fmt::format("the character is stuck: neither the reset button nor drags lead on: {}", failure.what()));
    }
  }

  // The back key and taps lead to the home screen, and a tap leads on from there.
  void checkMenusAnswer(Session& session) {
    const auto atHome = [&] { return session.runtime().scenes().currentName() == sceneName(SceneId::home); };
    const auto tapSomething = [&] {
      const std::vector<Vec2> targets = touchTargets(session.runtime());
      if (const std::optional<Vec2> target = random_.pick(targets)) session.hand().tap(*target);
    };
    for (const bool wantsHome : {true, false}) {
      for (int step = 1; atHome() != wantsHome && !session.hasExited(); ++step) {
        if (step == (wantsHome ? 1 : 4) * kStepsToGetHome) {
          throw PlayFailure(fmt::format("input is blocked on {}", session.runtime().scenes().currentName()));
        }
        wantsHome == (step % 4 != 0) ? session.hand().key(Key::back) : tapSomething();
        session.hand().wait(700ms);
      }
      if (wantsHome && !session.hasExited()) checkNothingLeftOfGames(session);
    }
  }

  // Nothing on the home screen has a body.
  static void checkNothingLeftOfGames(Session& session) {
    session.hand().waitUntil([&] { return !session.runtime().scenes().isChanging(); }, kTimeToCalmDown);
    const Physics& physics = session.runtime().physics();
    if (physics.numBodies() == 0 && physics.numJoints() == 0) return;
    throw PlayFailure(fmt::format("{} bodies and {} joints are left over on the home screen", physics.numBodies(),
                                  physics.numJoints()));
  }

  // A piece that leaves its level is ordinary play; a text or a sound that does not exist never is.
  static void checkLog(const Session& session, std::size_t& linesRead) {
    const std::vector<std::string>& log = session.log();
    for (; linesRead < log.size(); ++linesRead) {
      const std::string& line = log[linesRead];
      if (Log::isErrorLine(line) && !line.starts_with("ERROR in checkMovable")) {
        throw PlayFailure("the log says " + line);
      }
    }
    const std::vector<std::string> missing = session.missingTextsAndSounds();
    if (!missing.empty()) throw PlayFailure(missing.front());
  }

  SessionDef def_;
  Random random_;
  Files scratch_;
  PerDifficulty<std::array<int, kNumChapters>> puzzles_{};
  WinningsKeeper keeper_;
};

}  // namespace

Rampage runRampage(const SessionDef& def, Ms time) {
  Rampage rampage;
  Rampager rampager(def);
  Ms played = 0ms;
  try {
    while (played < time) played += rampager.runOnce(time - played, rampage.timeSpent);
  } catch (const PlayFailure& failure) {
    rampage.failure = fmt::format("in the run that began after {} s: {}", played.count() / 1000, failure.what());
  }
  return rampage;
}

}  // namespace wz
