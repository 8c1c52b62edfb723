#include "game/cameraRig.h"

#include <cmath>

#include "foundation/common/debugLog.h"
#include "foundation/common/phBody.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/core/time.h"

namespace wz {
namespace {

constexpr float kCageReach = 200;  // from its centre to the inside of a side wall
constexpr float kMaxDistFromChar = kCageReach - LevelCharacter::kCoreSize / 2 + 45;
constexpr float kCorrectedDist = kMaxDistFromChar - 10;
constexpr float kCageDamping = 7;
// A move in one tick that the character's speed falls this far short of is the solver's: it pushes a character that a
// drag has wedged into a corner back out at once.
constexpr float kPushedOutBy = 20;
// Its centre this far from the cage's, the character touches a side wall, give or take the solver's skin.
constexpr float kTouchingWallFrom = kCageReach - LevelCharacter::kCoreSize / 2 - 4;

constexpr float kPropReach = 100;
constexpr float kPropDensity = 0.01f;
constexpr float kPropDamping = 15;

constexpr Vec2 kTieAnchor{20, 20};  // on the cage
constexpr Spring kTieSpring{.frequency = 0.8f, .dampingRatio = 1};

// A long tie is wound in once the cage is really moving. Speeds are units a tick, pulls hundredths of a newton.
constexpr float kLongTie = 50;
constexpr float kMovingCage = 5;
// It counts as slack when the cage rests with the prop close by, or when it has ceased to pull.
constexpr float kRestingCage = 2;
constexpr float kCloseBy = 70;
constexpr float kNoPull = 0.1f;
constexpr float kFaintPull = 2;

LevelObject& createCameraCage(Group& parent, Vec2 position) {
  auto& cage = parent.add<LevelObject>(BlockName::unnamed, ForSun::transparent);
  cage.setPosition(position);
  // The side walls are thick, so that a flung character cannot pass through one.
  const BodyData walls{.shapes = {{{{200, -408}, {-200, -408}, {-200, -489}, {200, -490}}},
                                  {{{200, 502}, {-200, 501}, {-200, 412}, {200, 412}}},
                                  {{{-200, 500}, {-868, 503}, {-867, -490}, {-200, -490}}},
                                  {{{884, -487}, {884, 501}, {200, 499}, {200, -487}}}}};
  addPhBody({.obj = cage,
             .bodyData = walls,
             .filter = filterWithCharacter,
             .density = 0,
             .friction = 0,
             .bounce = 0,
             .linDamp = kCageDamping})
      .setGravityScale(0);
  return cage;
}

LevelObject& createCameraProp(Group& parent, Vec2 position) {
  auto& prop = parent.add<LevelObject>(BlockName::unnamed, ForSun::transparent);
  prop.setPosition(position);
  constexpr float r = kPropReach;
  addPhBody({.obj = prop,
             .bodyShape = Outline{{-r, -r}, {r, -r}, {r, r}, {-r, r}},
             .filter = filterCameraProp,
             .density = kPropDensity,
             .bounce = 0,
             .linDamp = kPropDamping})
      .setGravityScale(0);
  return prop;
}

}  // namespace

CameraRig::CameraRig(GameContext& game)
    : character_(game.charGr()),
      cage_(createCameraCage(game.chapterGr().actors, character_.position())),
      prop_(createCameraProp(game.chapterGr().actors, character_.position() + kTieAnchor)),
      prevCageX_(cage_.x()),
      prevCharX_(character_.x()) {}

void CameraRig::centreCage() { forceCage(character_.x()); }

void CameraRig::forceCage(float x) {
  cage_.setPosition(x, character_.y());
  cage_.body()->setLinearVelocity({});
  prevCageX_ = x;
  lastCageMove_ = 0;
}

void CameraRig::holdCageOnLift(std::optional<float> shiftX) {
  onLiftX_ = shiftX ? std::optional(cage_.x() + *shiftX) : std::nullopt;
}

void CameraRig::keepCageOnCharacter() {
  // The cage comes along only with a character that presses on one of its walls. Carried with its body off, as by a
  // potion's fume, the character cannot press on them, and this is how the cage comes along; the body may be back in
  // the tick in which the carry ends. Flung from a little way off, or pushed by the solver out of a corner that a drag
  // has wedged it into, it may land inside a wall, which comes along only in the next tick. Only a character that has
  // got through a wall it was pressing on is lost.
  const float unexplainedMove = character_.x() - prevCharX_ - character_.velocity().x / kTicksPerSecond;
  const bool pressesOnWalls =
      character_.body()->isActive() && hadBody_ && touchedWall_ && std::abs(unexplainedMove) < kPushedOutBy;
  hadBody_ = character_.body()->isActive();
  if (const float gap = cage_.x() - character_.x(); std::abs(gap) > kMaxDistFromChar) {
    forceCage(character_.x() + std::copysign(kCorrectedDist, gap));
    if (pressesOnWalls) mOut(cage_, "WARNING: Camera cage got out of range. We adjusted it!");
  }
  cage_.setPosition(onLiftX_.value_or(cage_.x()), character_.y());
  prevCharX_ = character_.x();
  touchedWall_ = std::abs(cage_.x() - character_.x()) >= kTouchingWallFrom;
}

void CameraRig::noteCageMove() {
  lastCageMove_ = cage_.x() - prevCageX_;
  prevCageX_ = cage_.x();
}

float CameraRig::propX() const { return prop_.x(); }

void CameraRig::setPropX(float x) { prop_.setX(x); }

void CameraRig::tieProp(std::optional<float> length) {
  if (tie_) return;
  tie_ = DistanceJoint::create(cage_, prop_, cage_.position() + kTieAnchor, prop_.position(), kTieSpring);
  if (length) tie_.setLength(*length);
}

void CameraRig::freeProp() {
  tie_.remove();
  prop_.body()->setLinearVelocity({});
}

void CameraRig::steerProp() {
  prop_.setY(character_.y());
  if (tie_) {
    adjustTie();
  } else if (character_.isFocus()) {
    tieProp();
  }
}

void CameraRig::adjustTie() {
  const float cageSpeed = std::abs(lastCageMove_);
  if (tie_.length() > kLongTie && cageSpeed > kMovingCage) tie_.setLength(kShortTie);

  const float pull = tie_.reactionForce().x * 100;
  const float gap = std::abs(cage_.x() - prop_.x());
  const bool slack = (cageSpeed < kRestingCage && gap < kCloseBy) || std::abs(pull) < kNoPull;
  if (character_.isFocus() || !slack) return;

  const bool pullTurned = pulledRight_ && *pulledRight_ != (pull > 0);
  if (gap < kCellSize && (pullTurned || std::abs(pull) < kFaintPull)) {
    tie_.remove();  // the prop coasts to rest
  } else {
    pulledRight_ = pull > 0;
  }
}

void CameraRig::retire() {
  freeProp();
  cage_.body()->setSensor(true);
}

}  // namespace wz
