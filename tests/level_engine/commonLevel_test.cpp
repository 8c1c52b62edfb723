/*
 * Checks how levels are laid out one after another and how a level answers questions about its
 * cells. layOut runs the layout on bare tables, without a game; the other tests build a game from
 * text and ask what is in a cell, what stops a block, which blocks can move and how they are
 * stacked. Both work on one grid: cells of 220, with y growing downwards and a level's start point
 * at its upper left.
 */
#include "level_engine/blockRoles.h"
#include "level_engine/chainLayout.h"
#include "support/level_engine/puzzles.h"

namespace wz {
namespace {

using enum BlockName;

std::vector<LevelTable> layOut(std::vector<LevelTable> levels) {
  for (LevelTable& level : levels) level.isEmpty = true;
  validateLevelDataOnCreation(levels, 1000, Log());
  return levels;
}

TEST(ChainLayout, PinsEachLevelByItsWayInAndItsWayOut) {
  using enum Side;
  struct Case {
    Side side;
    bool isRunner;
    Side next;
    Side pinX;
    std::optional<Side> moveDir;
  };
  for (const Case& c :
       {Case{right, false, right, left, right}, Case{right, false, left, left, {}}, Case{right, true, bottom, left, {}},
        Case{left, false, left, right, left}, Case{left, false, right, right, {}}, Case{left, true, bottom, left, {}},
        Case{bottom, false, left, right, left}, Case{top, true, right, left, right},
        Case{bottom, false, bottom, left, {}},
        // A shaft takes the framing of the puzzle below it, which here leads on to the left.
        Case{bottom, true, bottom, right, {}}}) {
    // The case sits at index 1, between a first level before it and the next one, which is its way
    // out. In the last case the shaft is pinned right because the puzzle below it goes on to the
    // left, just as the seventh case is.
    const auto levels = layOut({{}, {.isRunner = c.isRunner, .side = c.side}, {.side = c.next}, {.side = left}});
    SCOPED_TRACE(testing::Message() << toString(c.side) << " to " << toString(c.next));
    EXPECT_EQ(levels[1].pinX, c.pinX);
    EXPECT_EQ(levels[1].moveDir, c.moveDir);
    EXPECT_EQ(levels[3].pinX, std::nullopt);
  }
}

TEST(ChainLayout, PlacesLevelsAndAimsTheirSun) {
  const auto levels = layOut({{.isRunner = true, .numRows = 2, .numColumns = 5},
                              {.side = Side::bottom, .offset = -4, .sun = Sun{.column = 3, .angle = 90}}});
  // The offset of -4 columns gives -880, and the two rows above give 440. Nine columns and seven
  // rows further on, the end is at 1100 and 1980.
  EXPECT_EQ(levels[1].startPoint, (Vec2{-880, 440}));
  EXPECT_EQ(levels[1].endPoint, (Vec2{1100, 1980}));
  // The middle of column 3, 550 from the level's left edge. At 90 degrees the ray runs level for
  // the 1000 handed to the layout: -330 + 1000 = 670.
  EXPECT_FLOAT_EQ(levels[1].sun->startX, -330);
  EXPECT_NEAR(levels[1].sun->endX, 670, 0.01);
  EXPECT_NEAR(levels[1].sun->endY, 440, 0.01);
}

TEST(ChainLayout, GivesRacksHatchesAndCrocodilesTheirCompanions) {
  TestGame game({.chain = puzzle({"..Hh.V.].", "@....v..G", "#Z#######"})});
  const auto cellsOf = [&](BlockName name) {
    std::vector<Cell> cells;
    for (const Block* block : game.level().getAllBlocksWithTargetName(name)) cells.push_back(block->cell);
    return cells;
  };
  // The sides are at h and v, and the crocTop is one row above the Z. The box checked last is one
  // row above the H.
  EXPECT_THAT(cellsOf(rackSide), ElementsAre(Cell{5, 4, 1}, Cell{6, 6, 1}));
  EXPECT_THAT(cellsOf(hatchBase), ElementsAre(Cell{5, 8, 1}));
  EXPECT_THAT(cellsOf(crocTop), ElementsAre(Cell{6, 2, 1}));
  EXPECT_EQ(game.context().levelGr(1).rackBox->position(), game.level().cellToXY({4, 3, 1}));
}

TEST(CommonLevel, TurnsPositionsIntoCells) {
  TestGame game({.chain = "runner\n@...\n####\nrunner right 1\n@...\n####"});
  const CommonLevel& level = game.level();
  // Level 2 starts at (880, 220), one row lower than level 1, so y 230 is in its row 1 but in row
  // 2 of level 1.
  EXPECT_EQ(level.XYToCell({890, 230}), (Cell{1, 1, 2}));
  EXPECT_EQ(level.XYToCell({880, 230}), (Cell{2, 4, 1})) << "a shared edge belongs to the earlier level";
  EXPECT_EQ(level.XYToCell({0, 0}), (Cell{1, 1, 1}));
  // Right of level 1 but above level 2, hence in no cell.
  EXPECT_EQ(level.XYToCell({890, 100}), std::nullopt);
  // Cells outside the level are worked out as well: 880 - 110 = 770 across and 220 + 550 = 770
  // down.
  EXPECT_EQ(level.cellToXY({3, 0, 2}), (Vec2{770, 770}));
}

TEST(CellQueries, APuzzleOpensOnlyBeyondItsExitAndARunnerWhereverTheNextLevelAdjoins) {
  TestGame game(
      {.chain = puzzle({"@.......G", "#########"}) + "runner right 4\n....\n@...\n####\nrunner bottom 1\n@...\n####"});
  const CommonLevel& level = game.level();
  // The exit in row 6 opens on row 2 of level 2, which starts four rows lower. Row 5 beyond it is
  // air in the text, yet counts as wall.
  EXPECT_TRUE(level.getBlockTypeAt({6, 10, 1}).isAir());
  for (const Cell walled :
       {Cell{5, 10, 1}, Cell{7, 10, 1}, Cell{6, 11, 1}, Cell{0, 3, 1}, Cell{8, 3, 1}, Cell{6, 0, 1}}) {
    EXPECT_TRUE(level.getBlockTypeAt(walled).isBorder()) << testing::PrintToString(walled);
  }

  // Counted from level 1, which has nine columns, 11 is column 2 of the next level.
  game.dragToColumn(game.character(), 11);
  ASSERT_EQ(level.activeLevelNum, 2);
  // Level 3 is below, one column to the right: under column 2 lies its first cell, under column 1
  // nothing.
  EXPECT_TRUE(level.getBlockTypeAt({4, 2, 2}).isAir());
  EXPECT_TRUE(level.getBlockTypeAt({4, 5, 2}).isAir()) << "the lower corner";
  EXPECT_TRUE(level.getBlockTypeAt({4, 1, 2}).isBorder());
  EXPECT_TRUE(level.getBlockTypeAt({2, 0, 2}).isBorder()) << "the level before is never seen";
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(CellQueries, WhatStopsABlockDependsOnWhoAsks) {
  TestGame game({.chain = puzzle({"@CO+B...G", "#########"})});
  const auto cellOf = [&](BlockName name) { return game.level().getBlockTypeAt(game.block(name).cell); };
  LevelCharacter& character = game.character();

  EXPECT_FALSE(cellOf(gate).goThrough(character));
  EXPECT_FALSE(cellOf(gate).stillSolidNow(character));
  character.takeKey();
  EXPECT_TRUE(cellOf(gate).goThrough(character));
  EXPECT_TRUE(cellOf(gate).stillSolidPermanent(game.block(chest)));

  EXPECT_TRUE(cellOf(nail).goThrough(game.block(gear)));
  EXPECT_FALSE(cellOf(nail).goThrough(game.block(chest)));
  game.block(nail).isTaken = true;
  EXPECT_FALSE(cellOf(nail).goThrough(game.block(gear)));

  EXPECT_TRUE(cellOf(ghost).stillSolidNow(character));
  EXPECT_FALSE(cellOf(ghost).stillSolidPermanent(character));
  // Letting through and being solid are not opposites: a chest gives false to both.
  EXPECT_FALSE(cellOf(chest).goThrough(character));
  EXPECT_FALSE(cellOf(chest).stillSolidNow(character));
}

TEST(CellQueries, ABlockThatIsFallingAwayCountsAsAHole) {
  TestGame game({.chain = puzzle({"..C......", "@.C.....G", "#########"})});
  const CommonLevel& level = game.level();
  Block& upper = game.block(chest, 1);
  Block& lower = game.block(chest, 2);
  const auto isHoleWithGap = [&](float gap, Block& asker, Side side) {
    // Makes gap the free space between the two crates. The limit is between 40 and 50 for what is
    // beneath the asker, and between 85 and 90 for what is above it.
    lower.setY(upper.y() + *upper.coreSize + gap);
    return level.isHoleBeside(asker, side, HolePurpose::isFalling);
  };
  EXPECT_FALSE(isHoleWithGap(40, upper, Side::bottom));
  EXPECT_TRUE(isHoleWithGap(50, upper, Side::bottom));
  EXPECT_FALSE(isHoleWithGap(85, lower, Side::top));
  EXPECT_TRUE(isHoleWithGap(90, lower, Side::top));
}

TEST(CellQueries, ForgetABlockThatIsOutOfPlayOrRemoved) {
  TestGame game({.chain = puzzle({"@.C.C.V.G", "######v##"})});
  CommonLevel& level = game.level();
  auto& first = game.block<MovableBlock>(chest, 1);
  EXPECT_EQ(level.getMovableBlocks({.region = {6, {2, 20}}}).size(), 2u);
  EXPECT_EQ(level.getMovableBlocks({.excludeNames = {character}, .excludeBlock = &first}).size(), 1u);

  game.character().objToFollow = first;
  level.moveBlockToMatrixInactive(first);
  // A block out of play must also be let go by the character, which would otherwise go on
  // following it.
  EXPECT_FALSE(game.character().objToFollow);
  EXPECT_THAT(level.levelMatrix.inactiveBlocks, ElementsAre(&first));

  first.remove();
  game.block(chest).remove();
  game.reset();
  EXPECT_EQ(level.findBlock(chest), nullptr);
  EXPECT_THAT(level.levelMatrix.inactiveBlocks, IsEmpty());
}

TEST(LevelGroup, StacksByClassAndKeepsTheOrderWithinOne) {
  TestGame game({.chain = puzzle({"KO.C.+.=.  i.:.....:", "@.[.Hh..G", "#########"}) + "sun 1 180\n", .chapter = 3});
  const LevelGroup& levelGr = game.context().levelGr(1);
  std::vector<std::string> order;
  for (const auto& child : levelGr.children()) {
    const auto* block = dynamic_cast<const Block*>(child.get());
    std::string name = block ? std::string(toString(block->myName)) : "fixed";
    if (child.get() == levelGr.beamsGr.get()) name = "beams";
    if (child.get() == levelGr.dummyGr.get()) name = "dummy";
    // Neighbours of one name are merged, so a class split in two would appear twice and fail the
    // match.
    if (order.empty() || order.back() != name) order.push_back(name);
  }
  EXPECT_THAT(order, ElementsAre("fixed", "ornamentPassThrough", "beams", "bridge", "nail", "gate", "earth", "chest",
                                 "hatch", "hatchBase", "rack", "gear", "rackSide", "key", "dummy", "lamp"));
}

}  // namespace
}  // namespace wz
