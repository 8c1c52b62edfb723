#include "playtest/gallery/levelPictures.h"

#include <fmt/core.h>

#include "game/gameScene.h"
#include "level_engine/levelCharacter.h"
#include "playtest/solve/player.h"

namespace wz {
namespace {

constexpr Ms kTimeToFrame = 2500ms;  // the camera arrives and the sun beam fades in

// Well inside a runner level, whichever way it is crossed; in the chamber, with the cloths down.
bool isWorthAPicture(const GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  if (level.inLastLevel()) return level.gameStatus == GameStatus::gates;
  const LevelTable& table = level.activeTable();
  const Cell& cell = game.charGr().cell;
  const bool sideways = table.side == Side::left || table.side == Side::right;
  return table.isRunner &&
         (cell.column == (table.numColumns + 1) / 2 || (!sideways && cell.row == table.numRows / 2 + 1));
}

}  // namespace

bool drawLevelPictures(const SessionDef& def, const std::string& folder) {
  Session session(def);
  const GameContext& game = session.game()->game();
  const CommonLevel& level = game.commonLevel();
  int lastDrawn = 0;
  const auto draw = [&](std::string_view kind) {
    lastDrawn = level.activeLevelNum;
    session.shot(fmt::format("{}/chapter{}-{}-{:02}-{}.png", folder, def.game->chapter, toString(def.game->difficulty),
                             lastDrawn, kind));
  };
  session.runtime().onFrame(*session.game(), [&] {
    if (lastDrawn != level.activeLevelNum && isWorthAPicture(game)) draw(level.inLastLevel() ? "chamber" : "runner");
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
    fmt::print(stderr, "chapter {} {}: {}\n", def.game->chapter, toString(def.game->difficulty), failure.what());
    return false;
  }
  const std::vector<std::string> errors = session.errors();
  for (const std::string& line : errors) {
    fmt::print(stderr, "chapter {} {}: {}\n", def.game->chapter, toString(def.game->difficulty), line);
  }
  return errors.empty();
}

}  // namespace wz
