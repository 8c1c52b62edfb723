/*
 * Builds the level character and takes it through touch, landing and reset. During a drag the turn
 * is kept in the picture `bp_`, and on release it passes to the physics body. A burst of glow
 * raises the body's linear damping for a while, and touch, landing and reset each bring it back to
 * the default. The constructor arms the first idle step, and later ones arm themselves.
 */
#include "characters/character.h"

#include "characters/anims/voice.h"
#include "characters/level/charGlow.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitionSlots.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "profiles/profile.h"

namespace wz {
namespace {

// The outline is drawn for a cell of 307 units, and is a hair smaller than that cell.
constexpr float kOutlineScale = kCellSize / 307 * 1.05f * 0.95f;
constexpr float kGlowLinDamp = 8;  // it lingers in a gate
constexpr Ms kFirstIdleStep = 1300ms;

// Neighbouring polygons share an edge, such as (-103, -59) to (121, 39) in the first two, so a
// shared corner has to move in each polygon that lists it.
BodyData physicsData() {
  return {.shapes = {
              {{{-81, 107}, {-106, 78}, {-103, -59}, {121, 39}, {107, 75}, {67, 116}, {36, 134}, {-36, 134}}},
              {{{38, -105}, {73, -89}, {123, -3}, {121, 39}, {-103, -59}, {-66, -94}, {-16, -108}}},
              {{{123, -3}, {73, -89}, {107, -51}}},
              {{{-120, -24}, {-103, -59}, {-106, 78}, {-124, 24}}},
          }};
}

}  // namespace

Character& createCharacter(GameContext& game) {
  return game.chapterGr().actors.add<Character>(game, game.profile().playChar());
}

Character& characterOf(GameContext& game) { return static_cast<Character&>(game.charGr()); }

// Members are built in the order the class declares them, so `bp_` must stay declared ahead of the
// three that are made from it.
Character::Character(Spawn spawn, GameContext& game, const CharData& charData)
    : LevelCharacter(spawn, game),
      bp_(add<CharParts>(charData, PartPurpose::playCharacter)),
      effects_(bp_.add<Group>()),
      glow_(bp_.add<CharGlow>()),
      anims_(bp_, this) {
  addPhBody({.obj = *this,
             .bodyData = physicsData(),
             .scale = kOutlineScale,
             .filter = filterCharacter,
             .density = 1,
             .friction = kDefaultFriction,
             .linDamp = kDefLinDamp,
             .fixRot = false,
             .fixRotTouched = false})
      .setSleepingAllowed(false);
  loadCharacterSounds(*this);
  playSound(*this, "stand");
  switchToOval();
  myTimer_ = startTimer(*this, kFirstIdleStep, [this] { randomAnim(); });
  enterPlay();
}

void Character::switchToOval() {
  if (bodyState() != BodyState::oval) playSound(*this, "stand", {.stopCurrent = true});
  bp_.switchToOval();
}

void Character::unfollowObj() {
  objToFollow = {};
  if (!animating()) followObj({.withTrans = true});
}

void Character::touchBegan(Vec2 position) {
  touchBeganGeneric();
  body()->setLinearDamping(kDefLinDamp);
  switchToRound();
  // `isClimbingMirror` measures from here how far the drag has lifted the character.
  touchStartY_ = y();
  anims_.animating = false;
  beInMood(Mood::neutral, {.fromTouchSelf = true, .priorityOnNeutral = true});
  followObj({.objX = position.x, .objY = position.y, .globalPos = true, .withTrans = true, .reset = GazeReset::soft});
}

// During a drag only the picture rolls. Now the body takes that turn over, so that nothing is seen to change.
void Character::touchEnd() {
  body()->setFixedRotation(false);
  // Taken before any rotation changes, because `contentToLocal` below already works in the turned
  // body. With the body at 10 degrees and the picture at 30, the body ends at 40 and the picture
  // at 0.
  const Vec2 centre = bp_.localToContent();
  neutralizeRotation(bp_);
  setRotation(rotation() + bp_.rotation());
  bp_.setRotation(0);
  // The ball lies a little below the body's origin, so the turn has swung it aside.
  bp_.settleFrom(contentToLocal(centre));
  skipInterpolation();
  bp_.skipInterpolation();
}

void Character::reset() {
  // `boardLift` switches the body off 150 ms before `onLift` becomes true, so the second test
  // catches a reset during boarding.
  if (onLift || !body()->isActive()) offLift();
  cancelAllTrans(*this);
  setRotation(0);
  bp_.setRotation(0);
  hasKey = false;
  objToFollow = {};
  endFlyTime = stopMovingTime_ = hitFromAboveTime_ = hitFromSideTime_ = std::nullopt;
  forgetHits();
  isFallingFunc(false);
  game().scene().updateCamera({.from = CameraEvent::reset});

  effects_.removeChildren();
  resetGlow();
  switchToOval();
  anims_.cancelAnimTrans();
  anims_.beNeutral();
}

void Character::landInChamber() {
  setTouchEnabled(true);
  if (feeling() != Feeling::superHappy) be(Feeling::superHappy);
  // Cleared after `be`, so that `idleInChamber` may soon choose another face.
  anims_.animating = false;
  body()->setLinearDamping(kDefLinDamp);
  body()->setFixedRotation(true);
  neutralizeRotation(*this);
  skipInterpolation();
}

void Character::startGlow() {
  body()->setLinearDamping(kGlowLinDamp);
  glow_.burst([this] { body()->setLinearDamping(kDefLinDamp); });
}

// Sets the damping itself, since `rest` cancels the transition that the callback of `startGlow`
// hangs on.
void Character::resetGlow() {
  body()->setLinearDamping(kDefLinDamp);
  glow_.rest();
}

void Character::startThrowGlow() {
  resetGlow();
  glow_.startPulse();
}

void Character::endThrowGlow() { glow_.endPulse(); }

}  // namespace wz
