/*
 * Assembles a plank's pictures and physics body in a given group, for hinged planks and fixed ones
 * alike, and hands back the two fittings so that the caller can hide or move them.
 */
#include "elements/bridges/plankParts.h"

#include "elements/cellBody.h"
#include "foundation/common/assetFolders.h"
#include "level_engine/block.h"
#include "runtime/display/image.h"

namespace wz {
namespace {

constexpr Vec2 kBoardSize{205, 34};
constexpr float kRingOverlap = 3;
constexpr Bounds kBody{-101.5, -14, 105.5, 17};
constexpr float kDensity = 2.4f;

}  // namespace

PlankFittings buildPlank(Group& plank, bool isStatic) {
  Image& pin = plank.add<Image>(blocksDir + "bridge/pin.png", Vec2{13, 10});
  // Anchored by its right edge at x = -102.5, the pin sticks out beyond the board.
  pin.setAnchorX(1);
  pin.setX(-kBoardSize.x / 2);
  Image& ring = plank.add<Image>(blocksDir + "bridge/ring.png", Vec2{20, 20});
  ring.setAnchorX(0);
  ring.setX(kBoardSize.x / 2 - kRingOverlap);
  // Added last, the board covers the 3 units by which the ring reaches under it.
  plank.add<Image>(blocksDir + "bridge/body.jpg", kBoardSize);

  addPhBody({.obj = plank,
             .bodyShape = boxOutline(kBody),
             .filter = filterWithAllExceptItself,
             .isStatic = isStatic,
             .density = kDensity,
             .friction = kDefaultFriction,
             .fixRot = false});
  return {pin, ring};
}

}  // namespace wz
