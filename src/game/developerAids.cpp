/*
 * Offers a label, a short description of the current place, and a key listener that logs a block's
 * neighbours. The listener turns an arrow key into a side and asks the level what lies there; it
 * changes nothing in the game.
 */
#include "game/developerAids.h"

#include <optional>

#include "foundation/common/screenMetrics.h"
#include "level_engine/block.h"
#include "level_engine/gameContext.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr Vec2 kInfoFromCorner{270, 50};
constexpr float kInfoSize = 80;
constexpr const char* kRule = "--------------------";

std::optional<Side> sideOfKey(Key key) {
  switch (key) {
    case Key::up:
      return Side::top;
    case Key::down:
      return Side::bottom;
    case Key::left:
      return Side::left;
    case Key::right:
      return Side::right;
    default:
      // Any other key has no side, and the listener then logs nothing.
      return std::nullopt;
  }
}

void logNeighbours(const GameContext& game, const Block& block, Side side) {
  const Log& log = game.runtime().log();
  log.debug("{}", kRule);
  log.debug("{} at row {}, column {} of level {}", toString(block.myName), block.cell.row, block.cell.column,
            block.levelNum());
  // The two rules enclose the block and its neighbours; with no neighbours, just the block's own
  // line stands between them.
  for (const Block* neighbour : game.commonLevel().getNeighbour(block, side)) {
    log.debug("{}", toString(neighbour->myName));
  }
  log.debug("{}", kRule);
}

}  // namespace

Text& createInfoText(Group& parent) {
  const ScreenMetrics screen(parent.runtime().screen());
  auto& text = parent.add<Text>({.font = kSystemFontBold, .size = kInfoSize, .color = {0, 0, 1}});
  // Measured back from the corner, so that the label keeps its distance on every screen size.
  text.setPosition(Vec2{screen.rightEdge, screen.botEdge} - kInfoFromCorner);
  return text;
}

std::string describePlace(const GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  // The difficulty is cut to the first letter of its name.
  return fmt::format("C{} L{} P{} {}", level.activeChapterNum, level.activeLevelNum, level.activePuzzleNum,
                     toString(game.diffMode()).front());
}

void listenForNeighbourKeys(const Owner& owner, const GameContext& game) {
  // The game is captured by reference, so it must live as long as the owner does.
  game.runtime().input().onKey(owner, [&game](const KeyEvent& event) {
    // Null until a block has been touched, hence the check below.
    const Block* touched = game.commonLevel().lastTouchedObj.get();
    if (const auto side = sideOfKey(event.key); side && touched) logNeighbours(game, *touched, *side);
    return false;
  });
}

}  // namespace wz
