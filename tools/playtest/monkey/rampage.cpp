#include "playtest/monkey/rampage.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "game/gameScene.h"
#include "playtest/monkey/monkey.h"
#include "playtest/solve/player.h"
#include "runtime/scene/scenes.h"

namespace wz {
namespace {

constexpr Ms kShortestRun = 5000ms;
constexpr Ms kLongestRun = 300000ms;
constexpr Ms kTimeToCalmDown = 4000ms;
constexpr int kStepsToGetHome = 40;
constexpr int kPuzzlesInEveryChain = 17;

// All that a player can only ever have more of.
std::vector<int> winningsOf(const ProfileRecord& record) {
  std::vector<int> winnings;
  for (const WonParts& parts : record.wonParts) winnings.push_back(parts.wonNum);
  for (const Difficulty difficulty : kDifficulties) {
    const Progress& progress = record.progress[difficulty];
    winnings.push_back(progress.chaptersUnlocked == kAllChaptersCompleted ? kNumChapters : progress.chaptersUnlocked);
    for (const CollectibleKind kind : kCollectibleKinds) winnings.push_back(progress.sweetsBugsWonNum[kind]);
  }
  return winnings;
}

class Rampage {
 public:
  explicit Rampage(const SessionDef& def) : def_(def), random_(def.seed), scratch_(buildFolders()) {
    def_.echoLog = false;
    if (!def_.dataFolder) def_.dataFolder = scratch_.path("documents", Folder::temporary);
  }

  // Answers the game time that it took.
  Ms runOnce(Ms timeLeft) {
    SessionDef def = def_;
    def.seed = random_.range(1, 1 << 30);
    if (!def.game && random_.oneIn(2)) {
      def.game = {random_.range(1, kNumChapters), random_.pick(kDifficulties), random_.range(1, kPuzzlesInEveryChain)};
    }
    Session session(def);
    Monkey monkey(session, def.seed);
    const Ms end = std::min(timeLeft, Ms(random_.range(kShortestRun.count(), kLongestRun.count())));
    while (session.runtime().now() < end && !session.hasExited()) {
      monkey.act();
      checkWinnings(session);
    }
    // The other runs end in the middle of whatever is going on.
    if (!session.hasExited() && random_.oneIn(2)) {
      monkey.liftFingers();
      session.hand().lift({});
      session.hand().wait(kTimeToCalmDown);
      checkPlayGoesOn(session);
      checkMenusAnswer(session);
    }
    session.quit();
    checkLog(session);
    return std::max(session.runtime().now(), kShortestRun);
  }

 private:
  void checkWinnings(Session& session) {
    const UserProfiles& profiles = session.app().profiles();
    if (profiles.getActiveProfileID() == 0) return;  // not loaded before the splash has ended
    std::erase_if(winnings_, [&](const auto& player) { return !profiles.find(player.first); });
    for (const int id : profiles.getAvailableProfileIDs()) {
      const std::vector<int> now = winningsOf(profiles.find(id)->record());
      const std::vector<int> before = std::exchange(winnings_[id], now);
      if (!before.empty() && !std::ranges::equal(before, now, std::less_equal())) {
        throw PlayFailure(fmt::format("player {} has lost something won", id));
      }
    }
  }

  // From any mess, a drag or the reset button leads on to the next puzzle.
  static void checkPlayGoesOn(Session& session) {
    if (!session.game() || session.runtime().scenes().isChanging()) return;
    const CommonLevel& level = session.game()->game().commonLevel();
    if (level.gameStatus == GameStatus::end) return;
    Player player(session, std::nullopt);
    player.wantsSweets = false;
    if (level.inLastLevel()) return player.playChapter();
    if (!level.currLevelIsRunner()) {
      player.reset();
      player.solvePuzzle();
    }
    player.runToPuzzle();
  }

  // The back key and taps lead to the home screen, and a tap leads on from there.
  void checkMenusAnswer(Session& session) {
    const auto atHome = [&] { return session.runtime().scenes().currentName() == sceneName(SceneId::home); };
    const auto tapSomething = [&] {
      const std::vector<Vec2> targets = touchTargets(session.runtime());
      if (!targets.empty()) session.hand().tap(random_.pick(targets));
    };
    for (const bool wantsHome : {true, false}) {
      for (int step = 1; atHome() != wantsHome && !session.hasExited(); ++step) {
        if (step == (wantsHome ? 1 : 4) * kStepsToGetHome) {
          throw PlayFailure(fmt::format("input is blocked on {}", session.runtime().scenes().currentName()));
        }
        wantsHome == (step % 4 != 0) ? session.hand().key(Key::back) : tapSomething();
        session.hand().wait(700ms);
      }
    }
  }

  // A piece that leaves its level is ordinary play.
  static void checkLog(const Session& session) {
    for (const std::string& line : session.errors()) {
      if (!line.starts_with("ERROR in checkMovable")) throw PlayFailure("the log says " + line);
    }
  }

  SessionDef def_;
  Random random_;
  Files scratch_;
  std::map<int, std::vector<int>> winnings_;  // by player
};

}  // namespace

std::optional<std::string> runRampage(const SessionDef& def, Ms time) {
  Rampage rampage(def);
  Ms played = 0ms;
  try {
    while (played < time) played += rampage.runOnce(time - played);
  } catch (const PlayFailure& failure) {
    return fmt::format("in the run that began after {} s: {}", played.count() / 1000, failure.what());
  }
  return std::nullopt;
}

}  // namespace wz
