/*
 * Sends the character up on a lift and checks where both arrive, which level is then active, and
 * how view and sound behave. The maps are built from text, with a lift of a given travel at the
 * foot of a shaft in the first column. After boarding, the tests follow the character's onLift
 * flag, which drops when the ride is over.
 */
#include "level_engine/blockRoles.h"
#include "support/elements/machinesFixture.h"

namespace wz {
namespace {

// Levels are seven rows high, and every floor is open in column 1 so that the lift can pass.
std::string shaft(int cells, int levelsAbove) {
  std::string chain = "legend ^ lift:" + std::to_string(cells) + "\nrunner\n";
  const std::string air = ".........\n.........\n.........\n.........\n.........\n";
  chain += air + ".@.......\n^########\n";
  for (int i = 0; i < levelsAbove; ++i) chain += "runner top\n" + air + "...@.....\n.########\n";
  return chain;
}

// Returns as soon as the lift is in use, with the finger still down.
LiftBlock& board(MachinesGame& game) {
  auto& lift = game.block<LiftBlock>(BlockName::lift);
  const Vec2 from = game.character().localToContent();
  game.hand.press(from);
  game.hand.moveTo(from - Vec2{kCellSize, 0});
  game.hand.waitUntil([&] { return lift.used; }, 2000ms);
  return lift;
}

TEST(Lift, RisesNineCellsWithItsRiderAndStopsTheScrollAtTheTopLevel) {
  MachinesGame game(shaft(9, 1));
  LiftBlock& lift = board(game);
  const float liftY = lift.y();
  const float riderY = game.character().y();
  // Nine cells of 220 make 1980, at 600 ms a cell. From row 7, nine rows up is row 5 of the next
  // level.
  EXPECT_THAT(game.timeUntil([&] { return !game.character().onLift; }), isAbout(5400ms, 1ms));
  EXPECT_NEAR(liftY - lift.y(), 1980, 0.01);
  EXPECT_NEAR(riderY - game.character().y(), 1980, 0.01);
  EXPECT_EQ(game.level().activeLevelNum, 2);
  EXPECT_EQ(lift.cell, (Cell{5, 1, 2}));
  EXPECT_NEAR(game.pointAt(1, 1).y, game.common.screen.topEdge + kCellSize / 2, 0.01);
  EXPECT_EQ(game.context().backDragons().y(), game.context().chapterGr().y());
  EXPECT_EQ(game.context().chapterGr().moveForLiftState, LiftScroll::none);

  // In the first column a wall keeps the rider on board.
  game.hand.lift({});
  game.dragToColumn(game.character(), -1);
  EXPECT_THAT(game.character(), isInCell(4, 1));
}

TEST(Lift, FallsSilentOnArrivalEvenWhenTheShaftGoesOn) {
  MachinesGame game(shaft(17, 3));
  LiftBlock& lift = board(game);
  EXPECT_TRUE(game.hand.waitUntil([&] { return isSoundPlaying(lift, "lift_loop"); }, 6000ms));
  game.timeUntil([&] { return !game.character().onLift; });
  // Seventeen cells end in row 4 of the third level, with a fourth still above.
  EXPECT_EQ(game.level().activeLevelNum, 3);
  EXPECT_FALSE(isSoundPlaying(lift, "lift_loop"));
}

TEST(Lift, GoesOnWithItsRiderWhileBothAreAboveTheScreen) {
  std::string chain = "legend ^ lift:18\nrunner\n.@..\n^###\n";
  for (int i = 0; i < 7; ++i) chain += "runner top\n....\n..@.\n.###\n";
  MachinesGame game(chain);
  const Ref<LiftBlock> lift = board(game);
  // Eighteen cells take 10,800 ms, so the limit leaves some room.
  ASSERT_TRUE(game.hand.waitUntil([&] { return !game.character().onLift; }, 12'000ms));
  ASSERT_TRUE(lift);
  EXPECT_EQ(lift->cell, neighbourOf(game.character().cell, Side::bottom));
}

TEST(Lift, DoesNotScrollWithinOneLevel) {
  MachinesGame game(shaft(4, 0));
  const float cameraY = game.context().chapterGr().y();
  LiftBlock& lift = board(game);
  EXPECT_TRUE(isSoundPlaying(lift, "lift_same_screen"));
  game.hand.wait(3000ms);
  EXPECT_THAT(game.character(), isInCell(2, 1));
  EXPECT_EQ(game.context().chapterGr().y(), cameraY);
}

TEST(Lift, LeavesNothingBehindWhenTheGameEndsInMidRide) {
  // The whole ride would take 10,200 ms, so all three times fall within it.
  for (const Ms time : {100ms, 3000ms, 6000ms}) {
    MachinesGame game(shaft(17, 3));
    board(game);
    game.hand.wait(time);
    game.endGame();
    expectNothingLeft(game);
  }
}

}  // namespace
}  // namespace wz
