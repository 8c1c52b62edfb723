/*
 * Builds the crate from three pictures, an invisible core and a physics body that may tip over,
 * and keeps its ring hanging downwards. While the crate moves, the frame function checks now and
 * then which way up it is, and checkRing() flips the ring when that has changed. Both touchEnd()
 * and reset() free the body to turn again.
 */
#include "elements/crate/b_chest.h"

#include <cmath>

#include "foundation/common/drag.h"
#include "foundation/common/numbers.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

constexpr float kSize = 211;
constexpr float kCoreSize = 0.9f * kSize;
constexpr float kRestingDepth = 4;  // below its cell's centre
constexpr float kDamping = 2;

constexpr int kRingCheckPeriod = 10;  // ticks
// More than 90, so that a crate lying on its side, or rocking slightly about that position, does
// not flip the ring back and forth.
constexpr float kUprightWithinDeg = 100;
constexpr Ms kRingSwingTime = 70ms;

// Its corners are cut, so that it slides over the seams between cells.
Outline crateOutline() {
  // Spans 205 units against the picture's 211. The cuts take 14 to 19 units off each corner.
  return {{-83.5, -102.5}, {84.5, -102.5}, {102.5, -84.5}, {102.5, 87.5},
          {87.5, 102.5},   {-88.5, 102.5}, {-102.5, 85.5}, {-102.5, -86.5}};
}

}  // namespace

Chest::Chest(Spawn spawn, const CreateBlockArgs& args) : MovableBlock(spawn, args) {
  add<Image>(args.dir() + "chest.png", Vec2{kSize, kSize});
  ring_ = add<Image>(args.dir() + "chest_ring.png", Vec2{75, 75});
  // The ring is flipped by its y scale, which mirrors it about the anchor, so the anchor sits near
  // the top, where the ring is held.
  ring_->setAnchorY(0.1f);
  ring_->setY(-24);
  add<Image>(args.dir() + "chest_ringholder.png", Vec2{41, 17}).setY(-23);
  coreShape = add<Rect>(kCoreSize, kCoreSize);
  coreShape->setVisible(false);

  offsetInCell.y = kRestingDepth;
  collisionProps = {.minIntervalForHitY = 500ms, .minVelocityHitX = 700};
  dragState(*this).customGrabRotType = GrabRotType::square;
  addPhBody({.obj = *this,
             .bodyShape = crateOutline(),
             .filter = filterWithAll,
             .density = 1,
             .friction = kDefaultFriction,
             .linDamp = kDamping,
             .angDamp = kDamping,
             .fixRot = false,
             .fixRotTouched = true});
  loadSounds(*this, args.soundsDir(),
             {{"collisionHigh", "crate_hit_high.mp3"},
              {"collisionLow", "crate_hit_low.mp3"},
              {"fallOnCharacter", "crate_on_character.mp3"},
              {"slide1", "crate_slide.mp3"}},
             {.loadSoundsOnly = true});
}

void Chest::touchEnd() { body()->setFixedRotation(false); }

void Chest::func_enterFrameFunctions() {
  onSlideGeneric();
  if (isMoving && frameCount % kRingCheckPeriod == 0) checkRing();
}

void Chest::reset() {
  cancelAllTrans(*this);
  // Covers a reset that comes before touchEnd().
  body()->setFixedRotation(false);
  checkRing();
}

// The ring hangs down whichever way up the crate lies.
void Chest::checkRing() {
  const float side = std::abs(neutralizeRotation(rotation())) <= kUprightWithinDeg ? 1.f : -1.f;
  // Without this, each check during a move would start the swing anew. A neutralized angle of 95
  // keeps the scale at 1, and one of 170 asks for -1.
  if (side == targetSc_) return;
  targetSc_ = side;
  scaleObj({.obj = ring_, .ySc = side, .dur = kRingSwingTime});
}

}  // namespace wz
