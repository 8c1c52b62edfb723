#pragma once

#include <optional>

#include "level_engine/block.h"
#include "runtime/core/time.h"

namespace wz {

// When a hit or a slide is worth a sound. Speeds are content units a second.
struct CollisionProps {
  Ms minIntervalForHitX = 600ms;
  Ms minIntervalForHitY = 200ms;
  float minVelocityHitX = 200;     // least sideways speed of a knock
  float minVelocityHitY = 200;     // least falling or rising speed of a landing
  float maxVelForSmallHit = 1000;  // a faster landing is `high`
  float minDistForSlide = 1;       // content units a tick
};

enum class HitStrength { low, medium, high, onGlass, fallOnCharacter };

// A block that the player drags sideways and that falls: the crate, the gear, the harp, the mirror, the potion and the
// level character. With no hook overridden it can be dragged, lets go and straightens over holes, tells the animals
// where it is, and plays those of "slide1", "collisionHigh", "collisionLow" and "fallOnCharacter" that it has loaded.
//
// Its body sleeps, and it takes no touches, until its level enters the matrices.
class MovableBlock : public Block {
 public:
  MovableBlock(Spawn spawn, const CreateBlockArgs& args);
  MovableBlock(Spawn spawn, GameContext& game, BlockName name, const Cell& startCell);

  MovableBlock* asMovable() final { return this; }
  bool isMovable() const final { return true; }

  // ---- Set by the element

  CollisionProps collisionProps;
  bool isRoundShaped = false;
  bool customBodyActive = false;  // the element alone switches its body on
  float initRot = 0;              // restored by a puzzle reset
  float normalScale = 1;          // likewise
  float defGravityScale = 1;      // likewise
  float dragDampingRatio = 1;
  float touchJointMaxForceCustom = 12;
  float maxXVelocityOverHole = 240;
  bool centersOnGaps = false;  // over a hole it gets `centerToCell` in place of being straightened

  // ---- Kept by the level engine

  // From the first change of its rounded position until it has lain still for six ticks, not held.
  bool isMoving = false;

  // ---- Hooks

  // A drag begins at a point in content coordinates. Calls `touchBeganGeneric`.
  virtual void touchBegan(Vec2 position);
  virtual void touchEnd() {}
  // Calls `onCollisionGeneric` when a contact begins.
  void collision(const CollisionEvent& event) override;
  // Calls `onSlideGeneric`.
  void func_enterFrameFunctions() override;
  virtual void doCollisionGeneric(HitStrength strength);
  virtual void func_startMoving() {}
  virtual void func_stoppedMoving() {}
  virtual void centerToCell() {}
  // Whether, over a hole, it steers itself to the middle of the gap; once it gives that up, it slides off a rim as any
  // block does.
  virtual bool centresItself() const { return centersOnGaps; }

  // ---- The rules that all movable blocks share

  // It may be grabbed while it rests, but not while it falls or floats freely.
  bool touchBeganCondition() const;
  // The character and the animals look at it, and it is lifted a little if it hangs over a block below.
  void touchBeganGeneric();
  // Judges a hit: its sound, whether a potion breaks, whether the character feels it.
  void onCollisionGeneric(DisplayObject& other);
  void onSlideGeneric();
  void stopAllSlideSounds();
  // So that the next hit sounds whenever it comes.
  void forgetHits();

  // ---- The level engine's steps

  void placeAtStart() override;
  void enterMatrix() override;
  // Tells the crocodiles, ghosts and waiting fumes around its new cell.
  void cellChanged();
  // Something solid lies right beneath its centre (above it while it floats up), touching it or nearly.
  bool isBorneAtItsCentre() const;
  void checkHole();
  void trackMotion();

 protected:
  void initMovableBlock();
  virtual bool eligibleForUnblock();
  // It rests on the rim of a hole that it ought to fall into.
  virtual void tryToUnblock();
  void resetMotion() override;

 private:
  void onFrameCountWrapped() override;
  void setMoving(bool moving);
  float overhangLift() const;
  void checkHoleWhileDragged(Side fallingSide);
  bool slideOffRim(Side fallingSide);
  void holdUpright(bool hold);
  void loseGrip(bool lose);
  bool isTall() const;  // stands upright at 0 and 180 degrees only
  bool hitAxisIsFree(const std::optional<Ms>& lastHit, Ms interval) const;
  std::optional<HitStrength> verticalHit(const LevelObject& other) const;
  std::optional<HitStrength> sidewaysHit(const LevelObject& other) const;

  int touchFrame_ = 0;  // the `frameCount` at which the last touch began
  int prevTouchFrame_ = 0;
  std::optional<Ms> lastHitX_, lastHitY_;
  bool slideIsAudible_ = false;
  std::optional<Vec2> roundedPosition_;
  int ticksInPlace_ = 0;
  bool heldUpright_ = false;  // its rotation fixed as it slides off a rim
  // Its slide off a rim, begun afresh each time it comes over one.
  struct RimSlide {
    int ticks = 0;              // one after the other
    std::optional<float> from;  // where the last tick of it began
    int ticksHeldBack = 0;      // one after the other, in which it hardly moved
    bool gaveUp = false;        // held back too long, it lies as it will until it leaves the rim
  } slide_;
  std::optional<float> gripBefore_;  // its friction, while it has none over a hole
};

}  // namespace wz
