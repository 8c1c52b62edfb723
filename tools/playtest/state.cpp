/*
 * Writes the present scene's name and, when a game is on, its progress and movable blocks into a
 * single JSON object. describeState makes the object and describeGame adds the game's part, so a
 * reader must expect the game's keys to be absent in other scenes. Keys come out in the order in
 * which they are set here.
 */
#include "playtest/state.h"

#include <array>
#include <nlohmann/json.hpp>

#include "game/gameScene.h"
#include "level_engine/block.h"
#include "playtest/session.h"
#include "runtime/scene/scenes.h"

namespace wz {
namespace {

using Json = nlohmann::ordered_json;

// In the order of GameStatus.
constexpr std::array kStatusNames = {"play",        "waitForReset", "chamber entered", "throw sweets", "eat sweets",
                                     "throw gifts", "cloths",       "gates",           "end"};

void describeGame(Json& state, const CommonLevel& level) {
  state["chapter"] = level.activeChapterNum;
  state["level"] = level.activeLevelNum;
  state["puzzle"] = level.activePuzzleNum;
  // The status serves directly as an index, so a new GameStatus needs its name at the same place
  // in kStatusNames.
  state["gameStatus"] = kStatusNames[static_cast<std::size_t>(level.gameStatus)];
  state["trapped"] = level.getTrapped();
  state["blocks"] = Json::array();
  for (const Block* block : level.getMovableBlocks()) {
    const Json cell = {{"row", block->cell.row}, {"column", block->cell.column}, {"levelNum", block->levelNum()}};
    state["blocks"].push_back({{"name", toString(block->myName)}, {"cell", cell}});
  }
}

}  // namespace

std::string describeState(Session& session) {
  Json state = {{"scene", session.runtime().scenes().currentName()}};
  if (const GameScene* game = session.game()) describeGame(state, game->game().commonLevel());
  return state.dump();
}

}  // namespace wz
