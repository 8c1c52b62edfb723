// Whatever rests with its centre past the edge of what carries it falls, whatever it is and whatever carries it.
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

constexpr Kind kKinds[] = {{'@', BlockName::character}, {'O', BlockName::gear},   {'C', BlockName::chest},
                           {'U', BlockName::harp},      {'M', BlockName::mirror}, {'P', BlockName::potion}};

// The piece starts on earth at X. The support is in column 4 of the row below it, with a hole in column 5 beside it.
struct Support {
  const char* name;
  std::vector<std::string> rows;
};

const Support kSupports[] = {
    {"an earth corner", {"@.....X.G", "####.####", "#########"}},
    {"a gear on an axle", {"...O.....", "@.....X.G", "###+.####", "#########"}},
    {"the end of a rack", {"@.....X.G", "##Hh.####", "####.####", "#########"}},
    {"a hatch's leaf", {"@.....X.G", "###[.####", "#########"}},
};

// The same, with the hole on the support's left.
std::string mirrored(std::string row) {
  std::ranges::reverse(row);
  for (std::size_t at = row.find("hH"); at != std::string::npos; at = row.find("hH")) row.replace(at, 2, "Hh");
  std::ranges::replace(row, '[', ']');
  return row;
}

std::string levelWith(const Support& support, const Kind& kind, bool leftward) {
  std::string text = "puzzle\n";
  for (auto air = support.rows.size(); air < kMaxRows; ++air) text += ".........\n";
  for (std::string row : support.rows) {
    if (leftward) row = mirrored(row);
    if (const auto at = row.find('X'); at != std::string::npos) {
      row[at] = kind.letter;
      if (kind.letter == '@') row[leftward ? row.size() - 1 : 0] = '.';
    }
    text += row + "\n";
  }
  return text;
}

// Moves it as a glitch would, with the parts that follow it.
void shift(Block& piece, Vec2 by) {
  piece.setPosition(piece.position() + by);
  for (DisplayObject* part : piece.getFrontObjects()) part->setPosition(part->position() + by);
  piece.body()->setLinearVelocity({});
  piece.body()->setAngularVelocity(0);
}

TEST(OffTheRim, EveryKindLetGoPastTheEdgeOfEverySupportFallsAndShortOfItStays) {
  for (const bool leftward : {false, true}) {
    for (const Support& support : kSupports) {
      for (const Kind& kind : kKinds) {
        for (const float past : {-30.f, 5.f, 30.f, 60.f, 100.f}) {
          SCOPED_TRACE(testing::Message() << toString(kind.name) << " on " << support.name << ", " << past
                                          << " units past its edge, the hole on its " << (leftward ? "left" : "right"));
          CharacterGame game({.chain = levelWith(support, kind, leftward), .elements = elementTable()});
          const int start = leftward ? 3 : 7;
          const int on = leftward ? 6 : 4;
          const float outward = leftward ? -1 : 1;
          const auto pieces = game.level().getAllBlocksWithTargetName(kind.name);
          const auto found = std::ranges::find(pieces, start, [](const Block* block) { return block->cell.column; });
          ASSERT_NE(found, pieces.end());
          Block& piece = **found;
          const int row = piece.cell.row;
          // Set down on the support from a little above, in its own row, so that a potion does not break.
          shift(piece, {game.pointAt(row, on).x - piece.x(), -12});
          game.hand.wait(600ms);
          ASSERT_EQ(piece.cell, (Cell{row, on, 1}));
          const float edge = game.pointAt(row, on).x + outward * kCellSize / 2;
          const Vec2 rest = piece.localToContent();

          shift(piece, {edge + outward * past - piece.x(), 0});
          game.hand.wait(500ms);
          const float sunk = piece.localToContent().y - rest.y;
          game.hand.wait(1000ms);
          if (past < 0) {
            EXPECT_NEAR(sunk, 0, 2);
            EXPECT_NEAR(piece.localToContent().x, edge + outward * past, 3);
            EXPECT_EQ(piece.cell, (Cell{row, on, 1}));
          } else {
            EXPECT_GT(sunk, 10) << "it has left the rim";
            EXPECT_GT(piece.cell.row, row);
            EXPECT_EQ(piece.cell.column, 5);
          }
        }
      }
    }
  }
}

TEST(OffTheRim, TheCharacterDraggedToAHoleEndsInItAtAnySpeedAndGrabbedAnywhere) {
  // Its drag is ended over the hole with no speed, and with its picture's roll in its body.
  for (const bool leftward : {true, false}) {
    for (const Ms timePerCell : {300ms, 340ms, 400ms, 480ms, 600ms}) {
      for (const float grabY : {-30.f, 0.f, 30.f}) {
        SCOPED_TRACE(testing::Message() << (leftward ? "leftward" : "rightward") << ", " << timePerCell.count()
                                        << " ms a cell, grabbed " << grabY << " below its centre");
        CharacterGame game({.chain = puzzle({leftward ? "......@.G" : "..@.....G", "###.#####", "#########"}),
                            .elements = elementTable()});
        const int hole = 4;
        const Vec2 from = game.hero.localToContent() + Vec2{0, grabY};
        const Vec2 to{game.pointAt(1, leftward ? 1 : 8).x, from.y};
        game.hand.press(from);
        game.hand.slide(from, to, timePerCell * 4);
        game.hand.lift(to);
        game.hand.wait(1500ms);
        EXPECT_EQ(game.hero.cell, (Cell{kMaxRows - 1, hole, 1}));
      }
    }
  }
}

TEST(OffTheRim, TwoThatLeanOnEachOtherOverANarrowShaftDoNotHoldEachOtherUp) {
  // Each slides toward the middle of the shaft, and so into the other.
  for (const float past : {15.f, 20.f, 25.f}) {
    SCOPED_TRACE(testing::Message() << "each " << past << " units past its rim");
    CharacterGame game(
        {.chain = puzzle({"#.....U.@", "##..###.#", "##..###.#", "#########"}), .elements = elementTable()});
    game.hand.wait(600ms);
    Block& harp = *game.level().getAllBlocksWithTargetName(BlockName::harp).front();
    const int row = harp.cell.row;
    const float left = game.pointAt(row, 8).x - kCellSize / 2;
    shift(harp, {left + past - harp.x(), -5});
    shift(game.hero, {left + kCellSize - past - game.hero.x(), -5});
    game.hand.wait(1500ms);
    for (const Block* piece : std::initializer_list<const Block*>{&harp, &game.hero}) {
      EXPECT_FALSE(piece->cell.row == row && piece->cell.column == 8)
          << toString(piece->myName) << " hangs over the shaft";
    }
  }
}

}  // namespace
}  // namespace wz
