/*
 * Runs a plank through a cycle of hinged, split, hanging or faded, and put back. A plank counts as
 * broken from construction, with its body switched off, until initBlockInMatrix hinges it. A hard
 * enough collision makes split choose the planks that give way; breakBridge loosens them and
 * hangOrFade settles them. reset puts a plank back but leaves isBroken_ set, which is what lets
 * the next initBlockInMatrix switch it on again.
 */
#include "elements/bridges/b_bridge.h"

#include <cmath>
#include <vector>

#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/commonLevel.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// A hinge's angle is the neighbour's rotation less the plank's.
constexpr JointLimits kIntact{-2, 2};
// Masonry stays at 0, so a plank on a left hinge that has turned by 87 gives 0 - 87 = -87, the end
// of its range. The right hinge mirrors this.
constexpr JointLimits kSwingingLeft{-87, 2};
constexpr JointLimits kSwingingRight{-2, 90};
constexpr JointLimits kHangingLeft{-90, -87};
constexpr JointLimits kHangingRight{87, 90};

constexpr float kIntactAngularDamping = 5000;
constexpr float kIntactLinearDamping = 0.7f;
constexpr float kSwingingAngularDamping = 1;
constexpr float kHangingAngularDamping = 50;

constexpr Ms kUnbreakableAfterReset = 450ms;
constexpr Ms kSwingTime = 600ms;
constexpr Ms kFadeTime = 400ms;

// What a fall has to exceed.
struct BreakingFall {
  float lastMove;  // content units in the last tick
  float speed;     // content units a second
};
constexpr BreakingFall kBreaksPlank{15, 500};
constexpr BreakingFall kBreaksFragilePlank{8, 200};

// An object that has only bounced up and come down again was in this row two cells ago.
bool hasDroppedFromAbove(const Block& object) {
  // For an object now in row 5 that came from row 4, an earlier row 3 gives 2 and counts as a
  // drop, and so does an earlier row 4 after a sideways step. An earlier row 5 gives 0, a mere
  // bounce.
  if (object.prevCell != neighbourOf(object.cell, Side::top)) return false;
  const int rowsDown = object.prev2Cell ? object.cell.row - object.prev2Cell->row : 1;
  return rowsDown == 1 || rowsDown == 2;
}

}  // namespace

Bridge::Bridge(Spawn spawn, const CreateBlockArgs& args) : BridgeBlock(spawn, args) {
  isDynamic = true;
  offsetInCell.y = kPlankOffsetY;
  setDamping(kIntactAngularDamping, kIntactLinearDamping);
  body()->setActive(false);
  // In a runner level the plank doesn't ask for collisions, so it doesn't split there.
  if (commonLevel().table(levelNum()).isRunner) return;
  hearsCollisions = true;
  loadSounds(*this, args.soundsDir(), {{"bridge_breaks"}}, {.loadSoundsOnly = true});
}

void Bridge::setDamping(float angular, float linear) {
  body()->setAngularDamping(angular);
  body()->setLinearDamping(linear);
}

// ---- Hinges

void Bridge::initBlockInMatrix() {
  if (!isBroken_) return;
  isBroken_ = false;
  body()->setActive(true);
  body()->setSensor(false);
  makeHinges();
  setHingeLimits(kIntact, kIntact, kIntact);
  showFittingsInUse();
}

// A bridge is hinged within its own level only.
Block* Bridge::stillBlockBeside(Side side) const {
  const Cell beside = neighbourOf(cell, side);
  if (beside.column < 1 || beside.column > commonLevel().table(levelNum()).numColumns) return nullptr;
  Block* first = commonLevel().getBlockTypeAt(beside).first();
  return first && first->myType == BlockType::stillBlock ? first : nullptr;
}

Bridge* Bridge::plankInColumn(int column) const {
  const BlockSearch search{.levelNum = levelNum(), .region = {cell.row, column}};
  return static_cast<Bridge*>(commonLevel().findBlock(BlockName::bridge, search));
}

PivotJoint Bridge::hingeTo(Block& neighbour, Side side) {
  const float reach = side == Side::left ? -kCellSize / 2 : kCellSize / 2;
  return PivotJoint::create(*this, neighbour, position() + Vec2{reach, 0});
}

void Bridge::makeHinges() {
  // Masonry on the right ends the search, because no plank can follow there. The hinge between two
  // planks belongs to the left one, as its jointM_. Hinges that survived a break are kept, not
  // made twice.
  if (Block* masonry = stillBlockBeside(Side::right)) {
    if (!jointR_) jointR_ = hingeTo(*masonry, Side::right);
    return;
  }
  if (Block* masonry = stillBlockBeside(Side::left); masonry && !jointL_) jointL_ = hingeTo(*masonry, Side::left);
  if (Bridge* plank = plankInColumn(cell.column + 1); plank && !jointM_) jointM_ = hingeTo(*plank, Side::right);
}

void Bridge::setHingeLimits(std::optional<JointLimits> left, std::optional<JointLimits> right,
                            std::optional<JointLimits> middle) {
  jointL_.setLimits(left);
  jointR_.setLimits(right);
  jointM_.setLimits(middle);
}

// A pin goes into masonry, a ring joins two planks.
void Bridge::showFittingsInUse() {
  auto& [pin, ring] = fittings_;
  // An inner plank shows just its ring. The plank at the right end hides the ring and mirrors its
  // pin from -102.5 to 102.5; std::abs keeps it there when this runs again after a reset.
  if (jointM_ && !jointL_) pin.setAlpha(0);
  if (!jointR_) return;
  ring.setAlpha(0);
  pin.setX(std::abs(pin.x()));
  pin.setXScale(-1);
}

// ---- Breaking

void Bridge::collision(const CollisionEvent& event) {
  if (isBroken_ || event.phase != CollisionPhase::began) return;
  if (commonLevel().timeSinceReset() <= kUnbreakableAfterReset) return;
  if (const auto* object = dynamic_cast<const MovableBlock*>(&event.other); object && breaksUnder(*object)) split();
}

bool Bridge::breaksUnder(const MovableBlock& object) const {
  const BreakingFall fall = veryFragile ? kBreaksFragilePlank : kBreaksPlank;
  if (object.gravityScale() <= 0 || object.lastMove.y <= fall.lastMove || object.velocity().y <= fall.speed)
    return false;
  if (!hasDroppedFromAbove(object)) return false;
  // The plank that was hit may lie beside the object's column. The fall still counts if some plank
  // lies right below the object.
  return object.cell.column == cell.column ||
         commonLevel().isBlockAtRegion(BlockName::bridge, {.region = {object.cell.row + 1, object.cell.column}});
}

// The planks in a level's first and last column stay, since the bridge seems to go on beyond them.
void Bridge::split() {
  const int lastColumn = commonLevel().table(levelNum()).numColumns;
  std::vector<Bridge*> planks{this};
  const auto takeRun = [&](int step) {
    // In a level of 8 columns with planks in 2 to 7, a hit on column 4 takes 3 and 2, then 5, 6
    // and 7. A side where the hit plank is hinged to masonry has no run to take.
    for (int column = cell.column + step; column > 1 && column < lastColumn; column += step) {
      Bridge* plank = plankInColumn(column);
      if (!plank) return;
      planks.push_back(plank);
    }
  };
  if (!jointL_) takeRun(-1);
  if (!jointR_) takeRun(1);

  // The bridge parts on the right of the hit plank. At the right end there is no jointM_ to
  // remove, so the left neighbour gives up its own.
  const Bridge* splitPlank = jointR_ ? plankInColumn(cell.column - 1) : this;
  for (Bridge* plank : planks) plank->breakBridge(plank == splitPlank);
  playSound(*this, "bridge_breaks");
}

void Bridge::breakBridge(bool removeMiddle) {
  isBroken_ = true;
  if (removeMiddle) jointM_.remove();
  setDamping(kSwingingAngularDamping, static_cast<float>(runtime().random().range(1, 3)));
  setHingeLimits(kSwingingLeft, kSwingingRight, std::nullopt);
  commonLevel().moveBlockToMatrixInactive(*this);
  // Kept in the alpha slot, so that the cancelTrans in reset also stops a break still in progress.
  waitTrans({.obj = *this, .transIndex = alphaTransIndex, .func = [this] { hangOrFade(); }});
}

void Bridge::hangOrFade() {
  body()->setSensor(true);
  const auto comeToRest = [this] {
    body()->setAngularDamping(kHangingAngularDamping);
    setHingeLimits(kHangingLeft, kHangingRight, std::nullopt);
    forSun = ForSun::transparent;
  };
  // Planks hinged to masonry stay visible and the others fade out. For both, comeToRest follows
  // after 600 + 400 = 1000 ms.
  const float finalAlpha = jointL_ || jointR_ ? 1 : 0;
  gradualAlpha({.obj = *this, .v1 = finalAlpha, .dur = kFadeTime, .del = kSwingTime, .func = comeToRest});
}

// It waits, switched off, until its neighbours are back too and it can be hinged again.
void Bridge::reset() {
  if (!isBroken_) return;
  forSun = ForSun::opaque;
  cancelTrans(*this, alphaTransIndex);
  commonLevel().placeBlockByCell(*this);
  setRotation(0);
  // The hanging ranges don't contain 0, so they would work against the rotation just restored.
  setHingeLimits(std::nullopt, std::nullopt, std::nullopt);
  setDamping(kIntactAngularDamping, kIntactLinearDamping);
  body()->setActive(false);
}

}  // namespace wz
