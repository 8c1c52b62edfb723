// What a `MovableBlock` makes of hits and of sliding.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "foundation/common/numbers.h"
#include "foundation/sounds.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Distances are content units, moves content units a tick, speeds content units a second.
constexpr Ms kQuietAfterReset = 300ms;
constexpr float kNearStillMove = 3;
constexpr float kStackedBeyond = 40;  // between two centres, one above the other
constexpr float kLandingMove = 8;
constexpr float kGlancingMove = 10;
constexpr float kGlancingHeight = 150;
constexpr float kGlancingReach = 290;
constexpr float kSlowestAudibleHit = 200;
constexpr float kStepHeight = kCellSize * 5 / 7;
constexpr float kHardStumble = 500;

constexpr float kPotionBreakSpeed = 420;
constexpr float kPotionBreakSteepness = 3;  // times faster down than sideways
constexpr float kPotionUnderWithin = 170;

constexpr std::string_view kSlideSound = "slide1";
constexpr int kSlideCheckPeriod = 5;  // ticks
constexpr float kSlideMaxDrop = 5;
constexpr float kRollMaxFallSpeed = 10;
constexpr Ms kSlideFadeIn = 2500ms;
constexpr Ms kSlideFadeOut = 100ms;

// Adds up both moves on each axis, and an object that is no `Block` counts as still. Sideways
// moves of 2 and 1.5 make 3.5, which is over the limit, so that pair is not near still.
bool isNearStillPair(const Block& block, const LevelObject& other) {
  const auto* otherBlock = dynamic_cast<const Block*>(&other);
  const Vec2 otherMove = otherBlock ? otherBlock->lastMove : Vec2{};
  return std::abs(block.lastMove.x) + std::abs(otherMove.x) < kNearStillMove &&
         std::abs(block.lastMove.y) + std::abs(otherMove.y) < kNearStillMove;
}

// It meets a wall with a flat side.
bool isSquareOn(const MovableBlock& block) {
  // The character's own rotation is ignored. For other blocks the tilt must lie near 0, 90 or 180
  // degrees: 85 passes, 80 does not.
  const float tilt = block.isCharacter() ? 0 : std::abs(neutralizeRotation(block.rotation()));
  return !block.isRoundShaped && (tilt < 12 || (tilt > 84 && tilt < 96) || tilt > 174);
}

// Only a fall from another row, nearly straight down onto something hard, breaks a potion.
bool breaksOn(const PotionBlock& potion, const LevelObject& other) {
  const std::optional<Cell> otherCell = other.collisionCell();
  if (!otherCell || other.myName == BlockName::crocBody || other.myName == BlockName::bridge) return false;
  // The last change of cell must have crossed rows. A potion that has not left its first cell has
  // no `prevCell` and does not break.
  if (potion.gravityScale() <= 0 || !potion.prevCell || potion.prevCell->row == potion.cell.row) return false;
  if (potion.commonLevel().getNeighbour(potion, Side::bottom).goThrough(potion)) return false;

  const Vec2 toOther = other.position() - potion.position();
  const bool isUnder = otherCell->column == potion.cell.column || std::abs(toOther.x) < kPotionUnderWithin;
  const float fall = std::abs(potion.velocity().y);
  // The fall must beat both limits: at 600 down, 150 sideways breaks it (600 > 450), while 250
  // sideways does not (600 < 750).
  return isUnder && toOther.y > kStackedBeyond && fall > kPotionBreakSpeed &&
         fall > kPotionBreakSteepness * std::abs(potion.velocity().x);
}

}  // namespace

void MovableBlock::collision(const CollisionEvent& event) {
  if (event.phase == CollisionPhase::began && body()) onCollisionGeneric(event.other);
}

void MovableBlock::onCollisionGeneric(DisplayObject& otherObject) {
  const auto* other = dynamic_cast<const LevelObject*>(&otherObject);
  if (!other || other->myName == BlockName::unnamed || other->ignoreCollisionGeneric) return;
  if (!other->body() || other->body()->isSensor()) return;
  // The quiet time after a reset also shields potions, because this return comes before the break
  // test.
  if (isNearStillPair(*this, *other) || commonLevel().timeSinceReset() <= kQuietAfterReset) return;

  if (myName == BlockName::potion) {
    // Tested ahead of the visibility and sound checks below, so that an invisible or silent object
    // can still break a potion.
    if (auto& potion = static_cast<PotionBlock&>(*this); breaksOn(potion, *other)) potion.initBreak();
  }
  if (other->alpha() == 0 || !other->isVisible() || other->noSoundOnHit) return;

  // A vertical hit takes precedence; the sideways test runs only when this one finds nothing. The
  // axis decides which of the two hit times is renewed.
  std::optional<HitStrength> strength = verticalHit(*other);
  const Axis axis = strength ? Axis::y : Axis::x;
  if (!strength) strength = sidewaysHit(*other);
  if (!strength) return;

  const bool onCharacter = other->myName == BlockName::character;
  if (other->myName == BlockName::potion) strength = HitStrength::onGlass;
  if (onCharacter && axis == Axis::y) strength = HitStrength::fallOnCharacter;
  (axis == Axis::x ? lastHitX_ : lastHitY_) = runtime().now();
  doCollisionGeneric(*strength);
  // y grows downwards, so a vertical hit is reported only if the character lies below this block.
  // A sideways hit needs no such test.
  if (onCharacter && (axis == Axis::x || other->y() > y()) && !body()->isSensor())
    game().charGr().hitByObject(*this, axis);
}

// An axis that has not been hit yet is free. Otherwise strictly more than `interval` must have
// passed.
bool MovableBlock::hitAxisIsFree(const std::optional<Ms>& lastHit, Ms interval) const {
  return !lastHit || runtime().now() - *lastHit > interval;
}

std::optional<HitStrength> MovableBlock::verticalHit(const LevelObject& other) const {
  const std::optional<Cell> otherCell = other.collisionCell();
  if (!otherCell || !hitAxisIsFree(lastHitY_, collisionProps.minIntervalForHitY)) return std::nullopt;
  // A soft landing is judged as a knock, which it seldom is.
  if (std::abs(velocity().y) <= collisionProps.minVelocityHitY) return std::nullopt;
  const Vec2 toOther = other.position() - position();
  const int columnsApart = std::abs(otherCell->column - cell.column);
  // Same column: a real landing, whose speed chooses between high and medium. The centres must be
  // over 40 apart, which rules out things lying side by side.
  if (columnsApart == 0 && std::abs(toOther.y) > kStackedBeyond && std::abs(lastMove.y) > kLandingMove) {
    return std::abs(velocity().y) > collisionProps.maxVelForSmallHit ? HitStrength::high : HitStrength::medium;
  }
  // Next column: the block clips something diagonally while moving towards it. A move of 12 down
  // with the other centre 160 lower and 250 aside counts; 300 aside is out of reach.
  const bool glances = std::abs(lastMove.y) > kGlancingMove && std::abs(toOther.y) > kGlancingHeight &&
                       lastMove.y * toOther.y > 0 && std::abs(toOther.x) < kGlancingReach;
  if (columnsApart == 1 && glances) return HitStrength::medium;
  return std::nullopt;
}

std::optional<HitStrength> MovableBlock::sidewaysHit(const LevelObject& other) const {
  if (other.myName == BlockName::bridge || !hitAxisIsFree(lastHitX_, collisionProps.minIntervalForHitX))
    return std::nullopt;
  const Vec2 speed = velocity();
  const bool isFast = std::abs(speed.x) > collisionProps.minVelocityHitX;
  // The wider of the two tests: it holds whenever `isFast` does, and also for any sideways speed
  // over 200.
  const bool isAudible = isFast || std::abs(speed.x) > kSlowestAudibleHit;
  const auto lowIf = [](bool heard) { return heard ? std::optional(HitStrength::low) : std::nullopt; };

  const std::optional<Cell> otherCell = other.collisionCell();
  // Without a cell there is no row to compare, so speed decides, helped by a flat side: a slower
  // hit is heard only if the block meets the object squarely.
  if (!otherCell) return lowIf(isFast || (isAudible && isSquareOn(*this)));
  const Vec2 toOther = other.position() - position();
  // The product is positive only when the block moves towards the other centre. A speed of -300
  // with the object 100 to the right gives -30000, so it is no hit.
  if (speed.x * toOther.x <= 0) return std::nullopt;
  if (otherCell->row == cell.row) return lowIf(isFast);

  // It stumbles against the corner of something in the row below.
  const bool stumbles = isAudible && toOther.y > 0 && toOther.y < kStepHeight &&
                        hitAxisIsFree(lastHitX_, collisionProps.minIntervalForHitX * 3 / 2) &&
                        hitAxisIsFree(lastHitY_, collisionProps.minIntervalForHitY * 3 / 2);
  // Either axis can raise a stumble to medium: speeds of 250 sideways and 600 down give medium,
  // 250 and 300 give low.
  if (stumbles && std::max(std::abs(speed.x), std::abs(speed.y)) > kHardStumble) return HitStrength::medium;
  return lowIf(stumbles);
}

void MovableBlock::doCollisionGeneric(HitStrength strength) {
  // The caller has stored the hit time already, so a hit out of earshot still starts the waiting
  // interval.
  if (!isWithinEarshot()) return;
  // Strengths without a case of their own below, among them medium and onGlass, keep this sound.
  std::string_view sound = "collisionLow";
  if (strength == HitStrength::high) sound = "collisionHigh";
  if (strength == HitStrength::fallOnCharacter) sound = "fallOnCharacter";
  playSound(*this, sound, {.stopCurrent = true});
}

// With both times empty, the next hit on either axis is heard without waiting for an interval.
void MovableBlock::forgetHits() {
  lastHitX_.reset();
  lastHitY_.reset();
}

void MovableBlock::func_enterFrameFunctions() { onSlideGeneric(); }

// The character's sound is a single rumble. Any other block's loops for good, and is only faded in and out.
void MovableBlock::onSlideGeneric() {
  if (frameCount % kSlideCheckPeriod != 0 || !body() || !isInVisibleArea) return;
  if (std::abs(lastMove.x) <= collisionProps.minDistForSlide) {
    // The exchange lets only the first check after a slide end the sound. Later checks at rest
    // return here and do not start the fade again.
    if (!std::exchange(slideIsAudible_, false)) return;
    return isCharacter() ? stopSound(*this, kSlideSound) : setVolume(*this, kSlideSound, 0, kSlideFadeOut);
  }

  // A falling block is not sliding, and its sound is left as it was. The character's test is
  // signed: rolling upwards at -50 passes, falling at 10 does not.
  if (isCharacter() ? velocity().y >= kRollMaxFallSpeed : std::abs(lastMove.y) >= kSlideMaxDrop) return;
  slideIsAudible_ = true;
  if (!isSoundPlaying(*this, kSlideSound)) {
    // If the character is still rolling when its rumble has run out, the next check starts it
    // again.
    playSound(*this, kSlideSound, {.stopCurrent = true, .loops = isCharacter() ? 0 : -1});
  } else if (!isCharacter()) {
    setVolume(*this, kSlideSound, 1, kSlideFadeIn);
  }
}

void MovableBlock::stopAllSlideSounds() {
  // Cleared together with the sound, so that the next check at rest does not try to fade out what
  // has already stopped.
  slideIsAudible_ = false;
  stopSound(*this, kSlideSound);
}

}  // namespace wz
