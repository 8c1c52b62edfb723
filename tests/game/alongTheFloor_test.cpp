// A piece dragged along the floor crosses the seams between its cells, and a mirror cart that creeps over a rim is
// still centred into the hole.
#include "elements/elementTable.h"
#include "level_engine/blockRoles.h"
#include "runtime/physics/body.h"
#include "support/characters/characterGame.h"
#include "support/level_engine/puzzles.h"

namespace wz {
namespace {

struct Kind {
  char letter;
  BlockName name;
};

Block& onlyOne(CharacterGame& game, BlockName name) {
  const auto pieces = game.level().getAllBlocksWithTargetName(name);
  EXPECT_EQ(pieces.size(), 1u);
  return *pieces.front();
}

TEST(AlongTheFloor, APieceDraggedEitherWayCrossesEverySeam) {
  // The harp's lowest corner is its leftmost one; the crate's and the mirror's are square.
  for (const auto [letter, name] : {Kind{'U', BlockName::harp}, Kind{'C', BlockName::chest},
                                    Kind{'M', BlockName::mirror}, Kind{'P', BlockName::potion}}) {
    for (const bool leftward : {true, false}) {
      for (const Ms timePerCell : {250ms, 350ms, 450ms, 550ms, 700ms}) {
        for (const float grabY : {-40.f, -25.f, -10.f, 5.f, 20.f, 35.f}) {
          SCOPED_TRACE(testing::Message()
                       << letter << (leftward ? " leftward, " : " rightward, ") << timePerCell.count()
                       << " ms a cell, grabbed " << grabY << " below its centre");
          std::string row = "@.......G";
          row[leftward ? 7 : 1] = letter;
          CharacterGame game({.chain = puzzle({row, "#########", "#########"}), .elements = elementTable()});
          Block& piece = onlyOne(game, name);
          // Settled as it would be when a child comes to it, a harp leans a little on its round bowl.
          game.hand.wait(1500ms);
          const int to = leftward ? 2 : 7;
          const Vec2 from = piece.localToContent() + Vec2{0, grabY};
          const Vec2 end{game.pointAt(piece.cell.row, to).x, from.y};
          game.hand.press(from);
          game.hand.slide(from, end, timePerCell * 5);
          game.hand.wait(300ms);
          EXPECT_EQ(piece.cell.column, to);
          game.hand.lift(end);
        }
      }
    }
  }
}

TEST(AlongTheFloor, AMirrorCartThatCreepsOverARimIsCentredIntoTheHole) {
  // Pushed by the character that leans on it, it creeps on from the ledge, so that it never lies still long enough to
  // be thought at rest, and cannot tip, while its speed over a hole is held down.
  for (const int perSecond : {9, 18, 36}) {
    SCOPED_TRACE(testing::Message() << "creeping " << perSecond << " units a second");
    CharacterGame game({.chain = puzzle({"@..M....G", "####.####", "#########"}), .elements = elementTable()});
    Block& cart = onlyOne(game, BlockName::mirror);
    game.hand.wait(600ms);
    const int row = cart.cell.row;
    const float edge = game.pointAt(row, 4).x + kCellSize / 2;
    const auto creep = [&cart](float by) {
      cart.setPosition(cart.position() + Vec2{by, 0});
      for (DisplayObject* part : cart.getFrontObjects()) part->setPosition(part->position() + Vec2{by, 0});
    };
    creep(edge - 10 - cart.x());
    cart.body()->setFixedRotation(true);
    for (int tick = 0; tick < 3 * kTicksPerSecond && cart.cell.row == row; ++tick) {
      creep(static_cast<float>(perSecond) / kTicksPerSecond);
      game.hand.step();
    }
    EXPECT_GT(cart.cell.row, row) << "it has left the rim while it crept";
  }
}

}  // namespace
}  // namespace wz
