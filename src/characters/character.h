#pragma once

#include <optional>

#include "characters/anims/characterAnims.h"
#include "characters/parts/charParts.h"
#include "level_engine/levelCharacter.h"

namespace wz {

class CharGlow;
class DragonBlock;
class LiftBlock;

// The player's chosen character in a chapter. `createCharacter` makes it.
class Character : public LevelCharacter {
 public:
  static constexpr float kDefLinDamp = 1;

  Character(Spawn spawn, GameContext& game, const CharData& charData);

  CharParts& getBP() const { return bp_; }
  BodyState bodyState() const { return bp_.bodyState(); }
  const Group& effects() const { return effects_; }
  const CharGlow& glow() const { return glow_; }

  // ---- Its face

  CharacterAnims& anims() { return anims_; }
  std::optional<Feeling> feeling() const { return anims_.feeling; }
  bool animating() const override { return anims_.animating; }
  void be(Feeling feeling, const FeelingOptions& options = {}) override { anims_.be(feeling, options); }
  void beInMood(Mood mood, const FeelingOptions& options = {}) override { anims_.beInMood(mood, options); }
  void followObj(const GazeRequest& request) override { anims_.followObj(request); }
  void unfollowObj() override;

  // ---- For the final chamber

  // It has reached the floor: it takes touches again, rejoices and stops spinning.
  void landInChamber();
  // One idle step, which arms the next; with `restartNow` that one follows at once.
  void randomAnim(bool restartNow = false);
  // It glows while it throws its sweets. Its voice has "a_throw_sweets1" to "a_throw_sweets3" for that.
  void startThrowGlow();
  void endThrowGlow();

  // ---- Pose and drag (character.cpp)

  void switchToRound() override { bp_.switchToRound(); }
  void touchBegan(Vec2 position) override;
  void touchEnd() override;
  void reset() override;

  // ---- The physics world (level/reactions.cpp)

  void collision(const CollisionEvent& event) override;
  void doCollisionGeneric(HitStrength strength) override;
  void hitByObject(MovableBlock& block, Axis axis) override;
  void enterPotionFume(bool fromBreak) override;
  void isFallingFunc(bool falling) override;

  // ---- Tick by tick (level/motion.cpp)

  void func_enterFrameFunctions() override;
  void func_startMoving() override;
  void func_stoppedMoving() override;

  // ---- From cell to cell (level/cells.cpp)

  void func_cellChanged(const CellChange& change) override;
  void offLift() override;
  void enterGate() override;

 private:
  void switchToOval();
  void startGlow();
  void resetGlow();

  bool mayTake(const Block& block) const;
  void takeTouchedKey();
  void hitFromAbove(MovableBlock& block);
  void hitFromSide(MovableBlock& block);
  // Whether more than `guard` has passed since the time, or it is absent.
  bool isLongerAgo(const std::optional<Ms>& time, Ms guard) const;

  void capSpeed();
  void watchFollowedObj();
  void shedTear();
  void stopMovingRelative();

  void enterLevel();
  void pushIntoPuzzle(Side side);
  void fallThroughChamber();
  void checkChamberExits();
  void boardLift(LiftBlock& lift);
  void waitToRide(const Ref<LiftBlock>& lift);
  bool isClimbingMirror() const;

  // The idle steps (level/idle.cpp).
  bool isRising() const { return onLift || gravityScale() < 0; }
  DragonBlock* activeDragon() const;
  void idleInChamber();
  void idleInLevel();
  bool idleGlance();
  void idleMood();
  Ms idlePause() const;

  CharParts& bp_;
  Group& effects_;  // its tears
  CharGlow& glow_;
  CharacterAnims anims_;
  Handle myTimer_;  // the next idle step

  float touchStartY_ = 0;
  std::optional<Ms> hitFromAboveTime_, hitFromSideTime_, stopMovingTime_;  // of the last that it reacted to
  std::optional<float> fallingStartY_;                                     // while it falls
  int unfollowTime_ = 0;  // checks in a row that found `objToFollow` at rest
  bool touchedChamberGround_ = false;
  // The key that the character's body touches, and by how many of its parts.
  struct KeyTouched {
    Ref<Block> key;
    int parts = 0;
  } keyTouched_;
};

// Makes the active player's chosen character on the start cell, in the chapter's `actors` layer, which owns it. It is
// `game.charGr()` from then on.
Character& createCharacter(GameContext& game);
// The character that `createCharacter` made for this game.
Character& characterOf(GameContext& game);

}  // namespace wz
