/*
 * Searches all chains for the puzzle with the most moving pieces, and measures a given level in
 * two ways: the ticks while a player solves it, and the drawing of its scene once that has
 * settled. The tick recording and the error check also serve the measurements of whole chains.
 */
#include <fmt/core.h>

#include <tuple>

#include "bench/measures.h"
#include "game/gameScene.h"
#include "level_engine/commonLevel.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelGroup.h"
#include "playtest/commands.h"
#include "playtest/solve/player.h"
#include "runtime/render/offscreenRenderer.h"

namespace wz {
namespace {

constexpr int kPlays = 3;            // of the busiest puzzle, each with a seed of its own
constexpr Ms kTimeToFrame = 2500ms;  // the camera arrives and the sun beam fades in

struct Busyness {
  int movingPieces = 0;  // the blocks that the frame pass visits
  int bodies = 0;        // of the level's own objects

  bool operator<(const Busyness& other) const {
    // Bodies only break ties: 5 pieces with 1 body outrank 4 pieces with 100.
    return std::tie(movingPieces, bodies) < std::tie(other.movingPieces, other.bodies);
  }
};

int bodiesIn(const DisplayObject& object) {
  // Counts the object itself and everything below it, since groups may hold further groups.
  int bodies = object.body() ? 1 : 0;
  if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (const auto& child : group->children()) bodies += bodiesIn(*child);
  }
  return bodies;
}

Busyness busynessOf(const GameStart& start) {
  // Starts a whole session for each puzzle and counts before anything is played.
  Session session({.game = start});
  const GameContext& game = session.game()->game();
  const CommonLevel& level = game.commonLevel();
  return {static_cast<int>(level.getAllDynamicBlocks().size()), bodiesIn(game.levelGr(level.activeLevelNum))};
}

}  // namespace

GameStart findBusiestLevel() {
  Session index({.withoutScene = true});
  GameStart busiest;
  Busyness most;
  for (GameStart chain : allChains()) {
    const int puzzles = index.app().levels().getTotalPuzzles(chain.difficulty, chain.chapter);
    for (int puzzle = 1; puzzle <= puzzles; ++puzzle) {
      chain.puzzle = puzzle;
      // The comparison is strict, so the first of equals stays. Both values are replaced together,
      // to keep the counts matched to their puzzle. At least one puzzle must have a piece or a
      // body, or `busiest.puzzle` would be empty when it is read below.
      if (const Busyness busyness = busynessOf(chain); most < busyness)
        std::tie(busiest, most) = std::tie(chain, busyness);
    }
  }
  note(fmt::format("the busiest level is puzzle {} of chapter {} {}: {} moving pieces, {} bodies", *busiest.puzzle,
                   busiest.chapter, toString(busiest.difficulty), most.movingPieces, most.bodies));
  return busiest;
}

void failOnErrors(const Session& session, std::string_view doing) {
  if (!session.errors().empty()) throw std::runtime_error(fmt::format("{}: {}", doing, session.errors().front()));
}

std::vector<double> puzzleTicks(const SessionDef& def, int plays) {
  TickTimes ticks;
  for (int play = 0; play < plays; ++play) {
    SessionDef played = def;
    // Each play gets the next seed, so the plays differ from each other but the same definition
    // repeats the same seeds.
    played.seed = def.seed + play;
    // The play before left recording on. It must be off until the puzzle is reached, so that
    // loading and the way there do not count.
    ticks.on = false;
    played.onTick = ticks.recorder();
    Session session(played);
    Player player(session, std::nullopt);
    player.wantsSweets = false;
    player.runToPuzzle();
    ticks.on = true;
    player.solvePuzzle();
    failOnErrors(session, "playing the busiest puzzle");
  }
  return std::move(ticks.us);
}

void measureLevel(Report& report, const GameStart& level) {
  report.add("tick_p99_us", percentile(puzzleTicks({.game = level}, kPlays), 0.99));

  Session session({.window = kWindow, .game = level});
  // Without the wait, the draw calls and the frame time would describe the opening moments of the
  // level.
  session.hand().wait(kTimeToFrame);
  OffscreenRenderer& renderer = session.renderer();
  report.add("draw_calls", renderer.draw(session.runtime()).drawCalls);
  report.add("frame_vs_fill", frameVsFill(renderer, session.runtime()));
}

}  // namespace wz
