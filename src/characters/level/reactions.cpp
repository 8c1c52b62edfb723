// How the level character answers what it meets: pick-ups, knocks, fumes and falls.
#include <array>
#include <cmath>

#include "characters/character.h"
#include "characters/level/charGlow.h"
#include "foundation/sounds.h"
#include "level_engine/commonLevel.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kNoKeyAfterReset = 200ms;

constexpr Ms kHitFromAboveGuard = 600ms;
constexpr float kHurtsFromSpeed = 250;  // content units a second
constexpr float kOverheadFrom = kCellSize - 60;
constexpr float kCarriedUpToGravity = 0.8f;

constexpr Ms kHitFromSideGuard = 2000ms;
constexpr float kStillWithin = 5;  // content units a tick

constexpr float kDizzyingDrop = 2.4f * kCellSize;

}  // namespace

bool Character::isLongerAgo(const std::optional<Ms>& time, Ms guard) const {
  return !time || runtime().now() - *time > guard;
}

void Character::collision(const CollisionEvent& event) {
  auto* block = dynamic_cast<Block*>(&event.other);
  if (block && block->myName == BlockName::key) {
    // A key over a gap, brushed from the rim, is taken once the character has come into its column touching it still.
    if (keyTouched_.key != block) keyTouched_ = {block, 0};
    keyTouched_.parts += event.phase == CollisionPhase::began ? 1 : -1;
  }
  if (event.phase != CollisionPhase::began) return;
  onCollisionGeneric(event.other);
  if (block && mayTake(*block)) block->take();
}

void Character::takeTouchedKey() {
  if (Block* key = keyTouched_.key.get(); key && keyTouched_.parts > 0 && mayTake(*key)) key->take();
}

bool Character::mayTake(const Block& block) const {
  if (block.inactive || block.removed()) return false;
  if (block.myName != BlockName::key) return block.myName == BlockName::sweet || block.myName == BlockName::gift;

  // A key that hangs over a gap has to be reached, not brushed from the rim.
  const CommonLevel& level = commonLevel();
  const bool overGap = level.getNeighbour(block, Side::bottom).goThrough(*this);
  return level.timeSinceReset() > kNoKeyAfterReset && (block.cell.column == cell.column || !overGap);
}

void Character::doCollisionGeneric(HitStrength strength) {
  const char* id = "collisionLow";
  if (strength == HitStrength::high) id = "collisionMedium";
  if (strength == HitStrength::onGlass) id = "collisionOnGlass";
  playSound(*this, id, {.stopCurrent = true});
}

void Character::hitByObject(MovableBlock& block, Axis axis) {
  axis == Axis::y ? hitFromAbove(block) : hitFromSide(block);
}

void Character::hitFromAbove(MovableBlock& block) {
  if (block.myName == BlockName::potion || !isLongerAgo(hitFromAboveTime_, kHitFromAboveGuard)) return;
  if (block.velocity().y <= kHurtsFromSpeed || y() - block.y() <= kOverheadFrom) return;
  if (gravityScale() <= kCarriedUpToGravity) return;

  hitFromAboveTime_ = runtime().now();
  if (runtime().random().oneIn(4)) return be(Feeling::cry);
  beInMood(Mood::randomScare, {.obj = block, .jump = false, .loopHead = true, .excludeSilly = true, .much = true});
}

void Character::hitFromSide(MovableBlock& block) {
  const bool still = std::abs(lastMove.x) <= kStillWithin && std::abs(lastMove.y) <= kStillWithin;
  if (!still || gravityScale() <= 0 || !isLongerAgo(hitFromSideTime_, kHitFromSideGuard)) return;

  hitFromSideTime_ = runtime().now();
  switchToRound();
  Random& random = runtime().random();
  if (random.range(1, 5) > 3) return beInMood(Mood::randomScare, {.obj = block, .jump = false, .moreLaughs = true});
  using enum Feeling;
  be(random.pick(std::array{careful, angry, daaLargerEyes, simpleAngryEyes, scared}));
}

void Character::enterPotionFume(bool fromBreak) {
  switchToRound();
  if (fromBreak) return;
  using enum Feeling;
  constexpr std::array kFaces{careful, surprised, superHappy, happy, superHappy, happy, confident, crafty, dizzy};
  be(runtime().random().pick(kFaces), {.keepBody = true, .jump = false, .allSurpriseTypes = true, .bodyStill = true});
}

void Character::isFallingFunc(bool falling) {
  if (!falling) return fallingStartY_.reset();
  if (!fallingStartY_) fallingStartY_ = y();
  if (y() - *fallingStartY_ <= kDizzyingDrop || animating() || feeling() == Feeling::dizzy) return;
  // The dice are thrown on every tick, so a long fall nearly always ends dizzy.
  if (!glow_.isShowing() && !commonLevel().inLastLevel() && runtime().random().oneIn(8)) be(Feeling::dizzy);
}

}  // namespace wz
