/*
 * Checks the scenery: where the bodies of blocks lie, how their art is tinted and when flags wave.
 * Most tests build a level from text in a chosen chapter and inspect the finished blocks, many of
 * them without letting time pass. Tints are also asked for directly by chapter and name.
 */
#include <set>

#include "elements/masonry/artTints.h"
#include "elements/masonry/b_flag.h"
#include "foundation/common/numbers.h"
#include "runtime/display/sprite.h"
#include "support/elements/machinesFixture.h"

namespace wz {
namespace {

// Gives the box around all outlines, measured from the origin. It starts from a real corner, since
// an empty box at 0,0 would draw the origin in, so the body needs at least one outline with a
// corner.
Bounds bodyBounds(const Block& block, Vec2 origin) {
  const std::vector<Outline> outlines = block.body()->outlines();
  Bounds bounds = Bounds::around(outlines[0][0] + block.position() - origin);
  for (const Outline& outline : outlines) {
    for (const Vec2 corner : outline) bounds = bounds.joined(Bounds::around(corner + block.position() - origin));
  }
  return bounds;
}

// Bounds are relative to the centre of the cell and y grows downwards. The two towers have the
// same body, 878 wide, but the "_mid" one lies 110 further right, which is half a cell.
TEST(Masonry, BodiesLieWhereTheirEntriesPutThem) {
  const struct {
    int chapter;
    std::string entry;
    Bounds body;
  } cases[]{
      {1, "block_yellowTriangle_90", {-108, -108, 108, 106}},
      {1, "emptyBody", {-108, -93, 108, 106}},
      {2, "block_pink_180", {-108, -106, 108, 108}},
      {5, "block_cremeGradient_bot_edge", {-120, -108, 96, 106}},
      {5, "block_cremeGradient_bot_edge2", {-108, -108, 108, 106}},
      {3, "block_towerQuadZebra", {-109, -504.5, 769, 106.5}},
      {3, "block_towerQuadZebra_mid", {1, -504.5, 879, 106.5}},
      {2, "block_blackTriangleSingle_grad", {-108, -108, 108, 106}},
  };
  for (const auto& [chapter, entry, expected] : cases) {
    MachinesGame game("runner\n@...\n....\n####\nat 2,3 " + entry, 0ms, chapter);
    const Bounds body = bodyBounds(*game.level().getBlockTypeAt({2, 3, 1}).first(), game.centreOf(2, 3));
    // Adds the error in place to the error in size, so that one limit covers both.
    EXPECT_LT((body.centre() - expected.centre()).length() + (body.size() - expected.size()).length(), 0.1f) << entry;
  }
}

TEST(Masonry, ArtIsTintedByChapterWithExceptionsFirst) {
  EXPECT_EQ(artTint(4, "block_lines"), convertColorFrom255(255, 199, 169));
  EXPECT_EQ(artTint(4, "block_towerline1"), convertColorFrom255(240, 217, 189));
  EXPECT_EQ(artTint(2, "block_smudge2"), convertColorFrom255(47, 47, 47));
  // A piece without a tint gets the default colour.
  EXPECT_EQ(artTint(2, "Column_botedge"), Color{});
}

TEST(Masonry, AlternativesAreDrawnInTheirMainPiecesTint) {
  MachinesGame game("runner\n~~~~~~~~~\n~~~~~~~~~\n@........\n#########", 0ms, 4);
  std::set<const Picture*> pictures;
  for (const auto& child : game.context().levelGr(1).children()) {
    const auto* block = dynamic_cast<Block*>(child.get());
    if (!block || block->myType != BlockType::ornamentPassThrough) continue;
    const auto& image = dynamic_cast<Image&>(block->child(0));
    // Pictures are compared by address. The eighteen cells must show exactly two, and both take
    // the tint of "block_smudge1", whichever one a cell has drawn.
    pictures.insert(&image.picture());
    EXPECT_EQ(image.fillColor(), artTint(4, "block_smudge1"));
  }
  EXPECT_EQ(pictures.size(), 2u);
}

TEST(Masonry, FlagsWaveOnceTheirLevelIsNearEvenInDummyColumns) {
  MachinesGame game(R"(puzzle
    .T........T..
    .#........#..
    .............
    .............
    .............
    @.......G....
    #############
    runner bottom 8
    @...
    ####
    runner bottom
    @.T.
    ####)");
  // Relies on the order of children: the flag is the tower's second child and the sprite the
  // flag's first. A cast to a reference throws if that changes.
  const auto waves = [](const Block& tower) {
    return dynamic_cast<Sprite&>(dynamic_cast<Flag&>(tower.child(1)).child(0)).isPlaying();
  };
  const auto isTower = [](const Block* block) { return block->myName == BlockName::ornamentSolid; };
  const auto towerOf = [&](const std::vector<Block*>& blocks) -> Block& {
    // The result is used unchecked, so each list passed in has to contain a tower.
    return **std::ranges::find_if(blocks, isTower);
  };
  EXPECT_TRUE(waves(towerOf(game.context().levelGr(1).getLevelObjects())));
  EXPECT_TRUE(waves(towerOf(game.context().levelGr(1).getDummyBlocks())));
  // The third level is still too far away for its flag to have started.
  EXPECT_FALSE(waves(towerOf(game.context().levelGr(3).getLevelObjects())));
}

}  // namespace
}  // namespace wz
