#pragma once

#include <optional>

#include "foundation/common/axis.h"
#include "level_engine/feelings.h"
#include "level_engine/movableBlock.h"

namespace wz {

// The creature that the player drags through a chapter, as the level engine and the elements see it: a movable block
// that is never taken out of play.
//
// Whoever implements it makes it in the chapter's `actors` layer, gives it a body and calls `enterPlay`. Its core, its
// offset, its drag and its `collisionProps` are set here.
class LevelCharacter : public MovableBlock {
 public:
  static constexpr float kCoreSize = 182;
  static constexpr float kOffsetYInCell = 19;

  // Stands on the start cell of the level that the game starts in.
  LevelCharacter(Spawn spawn, GameContext& game);

  bool hasKey = false;
  bool onLift = false;
  Ref<MovableBlock> objToFollow;  // what its gaze follows
  std::optional<Ms> endFlyTime;   // when a potion's fume last let it go

  // ---- Its face

  // An expression is running.
  virtual bool animating() const = 0;
  virtual void be(Feeling feeling, const FeelingOptions& options = {}) = 0;
  virtual void beInMood(Mood mood, const FeelingOptions& options = {}) = 0;
  virtual void followObj(const GazeRequest& request) = 0;
  // Clears `objToFollow` and looks ahead.
  virtual void unfollowObj() = 0;

  // ---- What happens to it

  virtual void switchToRound() = 0;
  // A movable block has pushed it from the side or fallen on it.
  virtual void hitByObject(MovableBlock& block, Axis axis) = 0;
  // Every tick in which it moves without a finger on it.
  virtual void isFallingFunc(bool falling) = 0;
  virtual void enterPotionFume(bool fromBreak) = 0;
  // The end of a lift ride.
  virtual void offLift() = 0;
  // Passes the gate in its cell.
  virtual void enterGate() = 0;
  void takeKey() { hasKey = true; }

 protected:
  // Makes it the game's character and lets it hear touches (not when it starts in the chamber) and collisions.
  void enterPlay();

 private:
  bool eligibleForUnblock() override;
  void tryToUnblock() override;

  Axis lastShake_ = Axis::y;
};

}  // namespace wz
