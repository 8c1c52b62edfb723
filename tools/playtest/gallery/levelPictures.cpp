#include "playtest/gallery/levelPictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "game/gameScene.h"
#include "level_engine/levelCharacter.h"
#include "playtest/solve/player.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/render/pixels.h"

namespace wz {
namespace {

constexpr Ms kTimeToFrame = 2500ms;  // the camera arrives and the sun beam fades in

// In cells, from the middle of the runner level that the character is in: from its middle column, or, where it is
// crossed downwards or upwards, from its middle row if that is nearer.
int awayFromMiddle(const GameContext& game) {
  const LevelTable& table = game.commonLevel().activeTable();
  const Cell& cell = game.charGr().cell;
  const bool sideways = table.side == Side::left || table.side == Side::right;
  const int away = std::abs(cell.column - (table.numColumns + 1) / 2);
  return sideways ? away : std::min(away, std::abs(cell.row - (table.numRows / 2 + 1)));
}

// Well inside a runner level, whichever way it is crossed; in the chamber, with the cloths down.
bool isWorthAPicture(const GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  if (level.inLastLevel()) return level.gameStatus == GameStatus::gates;
  return level.activeTable().isRunner && awayFromMiddle(game) == 0;
}

// The best view so far of a runner level whose middle the character has not reached: from the first moment at its
// nearest.
struct StandIn {
  int levelNum = 0;
  int away = 0;
  Pixels picture;
};

}  // namespace

bool drawLevelPictures(const SessionDef& def, const std::string& folder) {
  const std::string chain = fmt::format("chapter {} {}", def.game->chapter, toString(def.game->difficulty));
  Session session(def);
  if (!session.game()) {
    fmt::print(stderr, "{}: no game is running\n", chain);
    for (const std::string& error : session.errors()) fmt::print(stderr, "{}: {}\n", chain, error);
    return false;
  }
  const GameContext& game = session.game()->game();
  const CommonLevel& level = game.commonLevel();
  const int numLevels = level.numLevels();  // the scene is gone when the chapter ends
  const auto fileOf = [&](int levelNum, std::string_view kind) {
    return fmt::format("{}/chapter{}-{}-{:02}-{}.png", folder, def.game->chapter, toString(def.game->difficulty),
                       levelNum, kind);
  };
  std::set<int> pictured;
  int lastDrawn = 0;
  const auto draw = [&](std::string_view kind) {
    lastDrawn = level.activeLevelNum;
    pictured.insert(lastDrawn);
    session.shot(fileOf(lastDrawn, kind));
  };

  // A runner level that is crossed along an edge, or ridden through on a lift, is pictured as near its middle as the
  // character came.
  std::optional<StandIn> standIn;
  const auto saveStandIn = [&] {
    if (!standIn || pictured.contains(standIn->levelNum)) return;
    pictured.insert(standIn->levelNum);
    const std::string file = fileOf(standIn->levelNum, "runner");
    if (!savePng(standIn->picture, file)) throw std::runtime_error("cannot write " + file);
  };
  const auto keepStandIn = [&] {
    if (standIn && standIn->levelNum != level.activeLevelNum) {
      saveStandIn();
      standIn.reset();
    }
    if (pictured.contains(level.activeLevelNum) || !level.currLevelIsRunner() || level.inLastLevel()) return;
    const int away = awayFromMiddle(game);
    if (!standIn || away < standIn->away) {
      standIn = StandIn{level.activeLevelNum, away, session.renderer().screenshot(session.runtime())};
    }
  };

  session.runtime().onFrame(*session.game(), [&] {
    if (lastDrawn != level.activeLevelNum && isWorthAPicture(game)) draw(level.inLastLevel() ? "chamber" : "runner");
    keepStandIn();
  });

  try {
    Player player(session, std::nullopt);
    for (player.runToPuzzle(); !level.inLastLevel(); player.runToPuzzle()) {
      session.hand().wait(kTimeToFrame);
      draw(fmt::format("puzzle{}", level.activePuzzleNum));
      player.solvePuzzle();
    }
    player.playChapter();
  } catch (const PlayFailure& failure) {
    fmt::print(stderr, "{}: {}\n", chain, failure.what());
    return false;
  }
  saveStandIn();

  bool allPictured = true;
  for (int levelNum = 1; levelNum <= numLevels; ++levelNum) {
    if (pictured.contains(levelNum)) continue;
    fmt::print(stderr, "{}: level {} has no picture\n", chain, levelNum);
    allPictured = false;
  }
  const std::vector<std::string> errors = session.errors();
  for (const std::string& line : errors) fmt::print(stderr, "{}: {}\n", chain, line);
  return allPictured && errors.empty();
}

}  // namespace wz
