/*
 * Sets up gears, axles and racks in small maps, lets them run and measures how well their teeth
 * fit, how fast they turn and where the racks end. Most tests first pull a loose gear onto an axle
 * and then compare rotations over one simulated second, where 70 degrees is the speed of a driven
 * gear and the sign gives its direction. Neighbours must turn in opposite directions, so the
 * expected sign flips at each link of a train. The misfit functions tell whether two parts mesh,
 * whatever angle they have reached.
 */
#include <cmath>

#include "elements/gears/b_gear.h"
#include "elements/gears/b_nail.h"
#include "elements/gears/b_rack.h"
#include "elements/gears/gearTeeth.h"
#include "support/elements/machinesFixture.h"

namespace wz {
namespace {

// Each is 0 when a tooth of the one stands in the middle of a gap of the other, and half a tooth when they clash.
float misfit(const Block& gear, const Block& neighbour) {
  // Meshed gears turn in opposite directions, so the sum of their rotations stays the same while
  // they run. A sum of half a tooth angle gives 0.5 + 0.5 = 1, whose remainder is 0: a perfect
  // fit. A sum of 0 gives 0.5, the worst.
  return std::abs(std::remainder((gear.rotation() + neighbour.rotation()) / kToothAngle + 0.5f, 1.f));
}

float misfit(const Block& gear, const Block& rack, bool vertical) {
  // As y grows downwards, the rim of a gear with growing rotation moves down on its right and to
  // the right at its top. The sign therefore depends on the side on which the rack lies, and turns
  // the rim's travel into travel along the rack's own axis.
  const Vec2 toRack = rack.position() - gear.position();
  const float clockwise = vertical ? std::copysign(1.f, toRack.x) : -std::copysign(1.f, toRack.y);
  const float gearTooth = clockwise * toRadians(gear.rotation()) * kPitchRadius;
  const float rackTooth = (vertical ? toRack.y : toRack.x) - 97;
  return std::abs(std::remainder((gearTooth - rackTooth) / kCircularPitch + 0.5f, 1.f));
}

// Lets the game run on for a second, so calls in a row measure successive seconds and not the same
// one.
float turnInOneSecond(MachinesGame& game, const Block& gear) {
  const float before = gear.rotation();
  game.hand.wait(1000ms);
  return gear.rotation() - before;
}

// Holds a finger on the column until the gear takes an axle.
void pullOntoAxle(MachinesGame& game, Gear& gear, int column) {
  const Vec2 to = game.pointAt(gear.cell.row, column);
  game.hand.press(gear.localToContent());
  game.hand.moveTo(to);
  ASSERT_TRUE(game.hand.waitUntil([&] { return gear.isTaken; }, 3000ms));
  // The finger is still down here: it is the axle that ends the drag. The nail is set about 200 ms
  // after the gear is taken, so callers can rely on a seated gear once this returns.
  EXPECT_FALSE(gear.isFocus());
  EXPECT_THAT(game.timeUntil([&] { return bool(gear.myNail); }), isAbout(200ms, 1ms));
  game.hand.lift(to);
}

TEST(Gears, ADraggedGearSeatsAndItsRackLiftsARiderThenSettles) {
  MachinesGame game(R"(puzzle
    .........
    .........
    .........
    ....@....
    .O.LV...G
    ####v####
    #########)");
  auto& gear = game.block<Gear>(BlockName::gear);
  Block& rack = game.block(BlockName::rack);
  EXPECT_NEAR(rack.y(), game.centreOf(5, 5).y, 3) << "it bears the rider before it is meshed";
  pullOntoAxle(game, gear, 4);
  // Eight looks in 2.4 seconds, so that the teeth are checked along the way and not just at the
  // end.
  for (int i = 0; i < 8; ++i) {
    game.hand.wait(300ms);
    EXPECT_LT(misfit(gear, rack, true), 0.1f);
  }
  EXPECT_TRUE(isSoundPlaying(rack, "rack_moving"));

  game.hand.wait(3000ms);
  // Rack and rider both climb two rows, the rack from 5 to 3 and the rider from 4 to 2.
  EXPECT_THAT(game.character(), isInCell(2, 5));
  EXPECT_NEAR(rack.y(), game.centreOf(3, 5).y, 7);
  EXPECT_THAT(game.block(BlockName::rackSide), isInCell(4, 5));
  EXPECT_FALSE(isSoundPlaying(rack, "rack_moving"));
  // The gear turns on at full speed although the rack has stopped.
  EXPECT_NEAR(turnInOneSecond(game, gear), -70, 1);
}

TEST(Gears, RacksRollAlongEverySideOfAGearAndStopAtTheGridsEdge) {
  // In the first case R turns the gear clockwise, so its right side moves down and takes the rack
  // from row 4 to 5. On the left of the same gear the rack rises from row 4 to 2. The last rack
  // ends in the cell where it began.
  const struct {
    std::string cells;
    bool vertical;
    int row, column;  // where it ends
  } cases[]{
      {"at 4,5 O R\nat 4,6 V", true, 5, 6},  {"at 4,5 O R\nat 4,4 V", true, 2, 4},
      {"at 4,5 O L\nat 3,4 V", true, 5, 4},  {"at 4,5 O R\nat 3,4 H", false, 3, 6},
      {"at 4,5 O R\nat 5,5 H", false, 5, 3}, {"at 4,5 O L\nat 5,5 H", false, 5, 6},
      {"at 2,5 O L\nat 2,6 V", true, 1, 6},  {"at 4,9 O R\nat 3,8 H", false, 3, 8},
  };
  for (const auto& [cells, vertical, row, column] : cases) {
    SCOPED_TRACE(cells);
    MachinesGame game("puzzle\n.........\n.........\n.........\n.........\n.........\n@.......G\n#########\n" + cells);
    Block& rack = game.block(BlockName::rack);
    EXPECT_LT(misfit(game.block(BlockName::gear), rack, vertical), 0.1f);
    game.hand.wait(5000ms);
    EXPECT_LT((rack.position() - game.centreOf(row, column)).length(), 7) << rack.cell.row << "," << rack.cell.column;
  }
}

TEST(Gears, ANeighbourTurnsTheOtherWayAndAnUnpoweredTrainStandsStill) {
  // There is no rack, so this also shows that such a level keeps its joints, and drops them at a reset.
  MachinesGame game(R"(puzzle
    .........
    .........
    ...+.....
    ...++....
    .O.R.+..G
    ######.@.
    #########
    at 3,4 O
    at 4,4 O
    at 4,5 O
    at 5,6 O)");
  // The gears come row by row and not in the order of the text: the loose one in 5,2 stands first
  // in the map but is fourth here.
  const auto gears = game.level().getAll<Gear>(BlockName::gear);
  Gear &top = *gears[0], &middle = *gears[1], &right = *gears[2], &loose = *gears[3], &diagonal = *gears[4];
  // The second round starts from a reset, so it fails if the reset leaves the train driven or the
  // loose gear on its axle.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(middle.body()->isFixedRotation());
    EXPECT_EQ(turnInOneSecond(game, middle), 0);
    pullOntoAxle(game, loose, 4);
    game.hand.wait(300ms);
    EXPECT_NEAR(turnInOneSecond(game, loose), 70, 1);
    EXPECT_NEAR(turnInOneSecond(game, middle), -70, 1);
    EXPECT_NEAR(turnInOneSecond(game, top), 70, 1);
    // It touches the gear in 4,5 by a corner only, which must not drive it.
    EXPECT_NEAR(turnInOneSecond(game, diagonal), 0, 0.1);
    for (const Gear* neighbour : {&loose, &top, &right}) EXPECT_LT(misfit(middle, *neighbour), 0.05f);
    game.reset();
    game.hand.wait(500ms);
  }
}

TEST(Gears, AGearThatClosesTheGapInATrainFitsBothNeighbours) {
  MachinesGame game(R"(puzzle
    .........
    .........
    .........
    ...R.....
    .O.++V..G
    #####v#@.
    #####.###
    at 4,4 O
    at 5,5 O)",
                    1230ms);
  const auto gears = game.level().getAll<Gear>(BlockName::gear);
  Block& rack = game.block(BlockName::rack);
  EXPECT_NEAR(rack.y(), game.centreOf(5, 6).y, 1);
  // The new gear in 5,4 links the driven one above it to the one on its right. Their turns go 70,
  // -70, 70, so the last one's right side moves down and takes the rack from row 5 to 6.
  pullOntoAxle(game, *gears[1], 4);
  game.hand.wait(500ms);
  EXPECT_LT(misfit(*gears[1], *gears[0]), 0.1f);
  EXPECT_LT(misfit(*gears[1], *gears[2]), 0.1f);
  EXPECT_LT(misfit(*gears[2], rack, true), 0.1f);
  game.hand.wait(3000ms);
  EXPECT_THAT(rack, isInCell(6, 6));
}

TEST(Gears, ARingOfFourTurnsWithoutJamming) {
  MachinesGame game("runner\n.R+..\n.++.@\n#####\nat 1,2 O\nat 1,3 O\nat 2,2 O\nat 2,3 O");
  const auto gears = game.level().getAll<Gear>(BlockName::gear);
  // The signs alternate all the way round, which a ring of four allows. The last gear is driven
  // from two sides, so it has to fit both of them.
  for (const auto& [index, turn] : {std::pair{0, 70}, {1, -70}, {2, -70}, {3, 70}}) {
    EXPECT_NEAR(turnInOneSecond(game, *gears[index]), turn, 1);
  }
  EXPECT_LT(misfit(*gears[3], *gears[1]), 0.1f);
  EXPECT_LT(misfit(*gears[3], *gears[2]), 0.1f);
}

TEST(Gears, AnAxleStopsEverythingButItsFirstGear) {
  MachinesGame game("runner\n.........\nO.O.+.C.@\n#########");
  const auto gears = game.level().getAll<Gear>(BlockName::gear);
  game.dragToColumn(game.block(BlockName::chest), 4);
  // The empty axle in column 5 holds the crate in 6. Once a gear sits there, the next gear is held
  // in 4.
  EXPECT_THAT(game.block(BlockName::chest), isInCell(2, 6));
  game.dragToColumn(*gears[1], 5);
  game.dragToColumn(*gears[0], 5);
  EXPECT_THAT(*gears[0], isInCell(2, 4));
  game.dragToColumn(*gears[1], 8);
  EXPECT_THAT(*gears[1], isInCell(2, 5)) << "a seated gear takes no touches";
}

TEST(Gears, AGearCaughtInAJointOfTheFloorTurnsFreeAsTheFingerPullsOn) {
  // Dragged to the left, a gear may stop dead with the lowest corner of its right-hand piece (24, 95 of its outline)
  // just beyond the right side of the block it is leaving: there the rounded skins of the two still overlap, and the
  // side of the block holds the corner back, however hard the finger pulls. Only a turn lifts it out.
  constexpr float kCornerX = 24 * 1.05f;
  // This is 90.2, which puts the corner 90.2 + 25.2 = 115.4 from the block's centre: 7.4 beyond
  // its side at 108, and so just within the skins.
  constexpr float kInTheJoint = 108 + 7.4f - kCornerX;  // of the skins' 7.6
  for (const float grabY : {-30.f, 0.f, 30.f}) {
    SCOPED_TRACE(testing::Message() << "grabbed " << grabY << " below its centre");
    MachinesGame game("runner\n.........\n.....O...\n#########\n@........\n#########");
    Block& gear = game.block(BlockName::gear);
    gear.setPosition(game.centreOf(2, 5).x + kInTheJoint, gear.y());
    game.hand.wait(500ms);

    // A grip above or below the centre pulls with a different leverage, and the gear has to come
    // free with each.
    const Vec2 from = gear.localToContent() + Vec2{0, grabY};
    const Vec2 to{game.pointAt(2, 2).x, from.y};
    game.hand.press(from);
    game.hand.slide(from, to, 1000ms);
    game.hand.lift(to);
    game.settle();
    EXPECT_LE(gear.cell.column, 2);
  }
}

TEST(Gears, AMovingRackIsHandedOnOnlyWhereTheLevelAllowsIt) {
  const std::string level = R"(puzzle
    .........
    .Hh......
    .R.R.....
    .........
    .........
    @.......G
    #########
    at 3,2 O
    at 3,4 O
  )";
  // The level's text ends in a line break, so the option gets a line of its own. Without it the
  // rack stops in column 3. With it the second gear takes the rack on to 5.
  for (const auto& [option, column] : {std::pair{"", 3}, {"racksCanActivateGears", 5}}) {
    MachinesGame game(level + option, 8000ms);
    EXPECT_THAT(game.block(BlockName::rack), isInCell(2, column));
  }
}

}  // namespace
}  // namespace wz
