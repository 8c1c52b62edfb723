/*
 * Drags crates over gaps, through a tunnel and along a floor, and checks where they settle, how
 * they sound and how their ring hangs. The paces vary because a quick crate might fly over a gap
 * that a slow one drops into.
 */
#include "elements/crate/b_chest.h"
#include "support/elements/machinesFixture.h"
#include "support/runtime/probes.h"

namespace wz {
namespace {

constexpr const char* kGapBetweenCrates = "runner\n.........\n@C.....C.\n####.####\n#########";

TEST(Crate, FallsIntoAGapFromEitherSideAndIsNeverCarriedAcross) {
  // The first crate goes right from column 2 and the second left from column 8, so both have to
  // pass the gap in column 5.
  for (const int nth : {1, 2}) {
    for (const Ms timePerCell : {30ms, 60ms, 100ms, 200ms, 300ms, 600ms, 1200ms}) {
      SCOPED_TRACE(testing::Message() << "crate " << nth << " at " << timePerCell.count() << " ms a cell");
      MachinesGame game(kGapBetweenCrates);
      Block& crate = game.block(BlockName::chest, nth);
      const int beyond = nth == 1 ? 7 : 3;
      game.dragToColumn(crate, beyond, timePerCell);
      EXPECT_EQ(crate.cell.column, 5);
      // A crate still in row 2 has stuck over the gap instead of falling, and a second drag has to
      // bring it down.
      if (crate.cell.row == 2) game.dragToColumn(crate, beyond, timePerCell);
      game.hand.wait(2000ms);  // one that jams is straightened
      EXPECT_THAT(crate, isInCell(3, 5));
      // One that landed askew may rest on the floor a little higher once straightened.
      EXPECT_NEAR(crate.y(), game.centreOf(3, 5).y + 4, 2.5);
    }
  }
}

TEST(Crate, MakesAFloorThatCanBeCrossed) {
  MachinesGame game(kGapBetweenCrates);
  game.dragToColumn(game.block(BlockName::chest), 5);
  // Looked up by its cell, since the first crate now fills the gap and is not the one wanted.
  Block& second = *game.level().findBlock(BlockName::chest, {.region = {2, 8}});
  // The way to column 3 and back leads twice over the crate lying in the gap.
  game.dragToColumn(second, 3);
  EXPECT_THAT(second, isInCell(2, 3));
  game.dragToColumn(second, 9);
  game.dragToColumn(game.character(), 7);
  EXPECT_THAT(game.character(), isInCell(2, 7));
}

TEST(Crate, RestsJustBelowItsCellCentreAndPassesATunnelLikeTheGear) {
  MachinesGame game(
      "runner\n@..###...\n#..###...\n#C.......\n#..###...\n#O.......\n#########\nat 4,2 earth\nat 4,3 earth\nat 4,7 "
      "earth");
  for (const auto& [name, depth] : {std::pair{BlockName::chest, 3.8f}, {BlockName::gear, 4.9f}}) {
    Block& piece = game.block(name);
    const int row = piece.cell.row;
    // Measured before the drag, while the piece rests where it started.
    EXPECT_NEAR(game.level().distFromCellCenter(piece).y, depth, 1);
    game.dragToColumn(piece, 7);
    EXPECT_THAT(piece, isInCell(row, 7));
  }
}

TEST(Crate, ScrapesOnlyWhileItSlides) {
  MachinesGame game("runner\n@.C......\n#########");
  Block& crate = game.block(BlockName::chest);
  // Gives 0 both when the sound has no channel and when its channel is silent.
  const auto loudness = [&] {
    const int channel = channelOf(game.runtime, "crate_slide");
    return channel > 0 ? game.runtime.mixer().volume(channel) : 0;
  };
  // Slides right and then back left. The check at the start of the second round shows that the
  // first slide has fallen silent.
  for (const int column : {6, 3}) {
    EXPECT_EQ(loudness(), 0);
    const Vec2 to = game.pointAt(1, column);
    game.hand.press(crate.localToContent());
    game.hand.moveTo(to);
    EXPECT_TRUE(game.hand.waitUntil([&] { return loudness() > 0; }, 500ms));
    game.hand.lift(to);
    game.settle();
    game.hand.wait(300ms);
  }
  EXPECT_EQ(loudness(), 0);
}

TEST(Crate, RingHangsDownWhenItLiesUpsideDown) {
  MachinesGame game("puzzle\n.........\n.........\n.........\n.........\n.........\n@.C.....G\n#########");
  auto& crate = game.block<Chest>(BlockName::chest);
  const DisplayObject& ring = crate.child(1);
  // With the crate on its head, a ring flipped by a yScale of -1 hangs down again. The reset turns
  // the crate upright, and the flip must go too.
  crate.setRotation(180);
  game.dragToColumn(crate, 5);
  EXPECT_EQ(ring.yScale(), -1);
  game.reset();
  game.hand.wait(100ms);
  EXPECT_EQ(ring.yScale(), 1);
}

}  // namespace
}  // namespace wz
