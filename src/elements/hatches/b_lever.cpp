/*
 * Draws a two-position lever and turns accepted taps into a flip. A tap must pass the level and
 * timing checks in onTapped; then the character may react, and leverFlip mirrors the angle and
 * sets nails and hatches going. Stick, cap and stick body are separate objects that take the same
 * angle from targetRot_, so picture and collision stay together.
 */
#include "elements/hatches/b_lever.h"

#include "elements/cellBody.h"
#include "elements/gears/b_gearSprite.h"
#include "elements/gears/b_nail.h"
#include "elements/hatches/b_hatch.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/display/shapes.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kStickFootY = 85;  // about which it turns
constexpr float kBaseBottom = 109;
constexpr Vec2 kCapPosition{-1, 81};
constexpr Bounds kStickBody{-17, -147.4f, 17, 0};  // from its foot
constexpr Bounds kTouchArea{-100, -90, 100, 110};

constexpr float kTiltDeg = 35;
constexpr Ms kFlipTime = 200ms;
constexpr Ms kTimeBetweenTaps = 800ms;

BodyData baseBody() {
  return {.shapes = {{{{-59, 72}, {-38, 48}, {36, 46}, {59, 72}, {65, 109}, {-66, 109}}},
                     {{{36, 46}, {-38, 48}, {-1, 36}}}}};
}

}  // namespace

// Starting the clock at creation means that taps in the first 800 ms are ignored.
Lever::Lever(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args), prevTouchTime_(runtime().now()) {
  isDynamic = true;
  myType = BlockType::stillBlock;
  forSun = ForSun::transparent;
  addPictures();
  addBodies();
  loadSounds(*this, gearSoundsDir, {{"lever"}}, {.loadSoundsOnly = true});
  // Needs the stick, cap and body made above, as it sets the starting angle on all three.
  Lever::reset();

  // It leaves the touch to whatever lies behind it too.
  onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) onTapped();
    return false;
  });
}

void Lever::addPictures() {
  // Anchoring at the bottom edge makes a picture turn about its foot, not its middle.
  const auto stand = [this](std::string_view frame, float bottom) -> DisplayObject& {
    DisplayObject& picture = b_gearSprite.createSingleObj(*this, frame);
    picture.setAnchorY(1);
    picture.setY(bottom);
    return picture;
  };
  stick_ = stand("stick", kStickFootY);
  stand("base", kBaseBottom);
  cap_ = b_gearSprite.createSingleObj(*this, "base_center");
  cap_->setPosition(kCapPosition);

  Rect& touchArea = add<Rect>(kTouchArea.size());
  touchArea.setPosition(kTouchArea.centre());
  touchArea.setVisible(false);
  // An invisible object gets no touches unless it is made hit-testable.
  touchArea.setHitTestable(true);
}

void Lever::addBodies() {
  stickBody_ = add<LevelObject>(BlockName::unnamed, ForSun::transparent);
  stickBody_->setY(kStickFootY);
  addPhBody({.obj = *stickBody_,
             .bodyShape = boxOutline(kStickBody),
             .filter = filterWithAll,
             .isStatic = true,
             .friction = kDefaultFriction});
  addPhBody(
      {.obj = *this, .bodyData = baseBody(), .filter = filterWithAll, .isStatic = true, .friction = kDefaultFriction});
}

// A lever of a neighbouring level may be on screen, and would work the machines of the level in play.
void Lever::onTapped() {
  if (levelNum() != commonLevel().activeLevelNum) return;
  // A tap that comes too early does not restart the wait. As 800 ms is longer than the 200 ms
  // flip, one flip is over before the next can start.
  if (runtime().now() - prevTouchTime_ <= kTimeBetweenTaps) return;
  prevTouchTime_ = runtime().now();
  haveCharacterReact();
  leverFlip();
}

void Lever::haveCharacterReact() {
  LevelCharacter& character = game().charGr();
  // A character that is busy is left alone, but the lever still flips.
  if (character.animating()) return;
  if (runtime().random().oneIn(2)) {
    character.beInMood(Mood::neutral, {.obj = this});
  } else {
    character.followObj({.obj = this, .withTrans = true, .reset = GazeReset::hard});
  }
}

void Lever::leverFlip() {
  playSound(*this, "lever", {.stopCurrent = true});
  targetRot_ = -targetRot_;
  for (const Ref<DisplayObject>& part : {stick_, cap_, stickBody_}) {
    rotateObj({.obj = part, .v1 = targetRot_, .dur = kFlipTime, .ease = Ease::outQuad});
  }
  for (Nail* nail : commonLevel().getAll<Nail>(BlockName::nail)) {
    if (nail->controlled) nail->changeDir();
  }
  // Each hatch toggles from its own state, so one tap can open some and close others.
  for (Hatch* hatch : commonLevel().getAll<Hatch>(BlockName::hatch)) hatch->changeState();
}

// A flip still under way has to be cancelled first, or it would go on turning the parts away from
// the angle set here. Nails and hatches are not touched.
void Lever::reset() {
  targetRot_ = kTiltDeg;
  for (const Ref<DisplayObject>& part : {stick_, cap_, stickBody_}) {
    cancelAllTrans(part);
    part->setRotation(targetRot_);
  }
}

}  // namespace wz
