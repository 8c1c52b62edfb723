/*
 * Lets a key idle in its cell and, once touched, sends it to its level's gate, which opens as the
 * flight ends. take ends the glow's loops and hands over to beTaken, which ends the key's own
 * loops and calls flyTo. Transitions drive the whole sequence, so reset cancels them before it
 * restores the starting state.
 */
#include "elements/gates/b_key.h"

#include <cmath>

#include "castles/castleSheets.h"
#include "elements/cellBody.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"

namespace wz {
namespace {

constexpr float kScale = 1.2f;
constexpr Bounds kTouchableArea{-60, -60, 60, 60};

constexpr float kSwayDeg = 6;
constexpr Ms kSwayTime = 1000ms;
constexpr float kBobHeight = 4;
constexpr Ms kBobTime = 1500ms;
constexpr Vec2 kGlowSwell{1.2f, 1.4f};
constexpr float kGlowAlpha = 0.6f;
constexpr Ms kGlowTime = 800ms;

// The way to the gate is counted across plus up or down.
Ms flightTime(Vec2 way) {
  // A way of (600, -400) counts as 1000, not as the 721 of the straight line.
  return Ms(std::lround(twoDistMatch(std::abs(way.x) + std::abs(way.y), 500, 2100, 500, 800)));
}

}  // namespace

GateKey::GateKey(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
  isDynamic = true;
  forSun = ForSun::transparent;
  sheets().createObjFromCommonSprite(*this, "key");
  glow_ = sheets().createObjFromCommonSprite(*this, "key_glow");
  setScale(kScale);
  addPhBody({.obj = *this,
             .bodyShape = boxOutline(kTouchableArea),
             .filter = filterWithCharacter,
             .isStatic = true,
             .isSensor = true});
  loadSounds(*this, args.soundsDir(), {{"take", "key.mp3"}}, {.loadSoundsOnly = true});
}

void GateKey::keyStartIdle() {
  // The bob swings about the starting height, not the present one, so starting it again after a
  // flight cannot shift the key.
  const float restY = positionAtStart.y;
  rotateLoop({.obj = *this, .v1 = -kSwayDeg, .v2 = kSwayDeg, .dur = kSwayTime});
  moveYLoop({.obj = *this, .v1 = restY - kBobHeight, .v2 = restY + kBobHeight, .dur = kBobTime});

  const auto swell = [this](TransIndex slot, Axis axis, float scale) {
    scaleLoop(
        {.obj = glow_, .transIndex = slot, .v1 = 1, .v2 = scale, .dur = kGlowTime, .startValue = 1, .scaleAxis = axis});
  };
  swell(scXTransIndex, Axis::x, kGlowSwell.x);
  swell(scYTransIndex, Axis::y, kGlowSwell.y);
  alphaLoop({.obj = glow_, .v1 = 0, .v2 = kGlowAlpha, .dur = kGlowTime, .startValue = 1});
}

void GateKey::take() {
  if (inactive) return;
  commonLevel().moveBlockToMatrixInactive(*this);
  cancelAllTrans(glow_);
  waitTrans({.obj = *this, .func = [this] { beTaken(); }});
}

void GateKey::beTaken() {
  // Sway and bob must end here, or they would go on setting the rotation and height that the
  // flight drives.
  cancelAllTrans(*this);
  game().charGr().takeKey();
  playSound(*this, "take");
  gradualAlpha({.obj = glow_, .v1 = 0, .dur = 100ms});
  scaleObj({.obj = glow_, .sc = 1, .dur = 500ms});
  // Without a gate in its level the key stays where it is, with its glow faded.
  if (Block* gate = commonLevel().findBlock(BlockName::gate, {.levelNum = levelNum()})) flyTo(*gate);
}

// The two eases make an arc: up or down first, sideways last.
void GateKey::flyTo(Block& gate) {
  originalParent = game().levelGr(levelNum());
  reorderGroup({.group = game().chapterGr().frontGridObjects, .objToInsert = *this});

  const Ms time = flightTime(gate.position() - position());
  moveXY({.obj = *this, .transIndex = moveXTransIndex, .x = gate.x(), .dur = time, .ease = Ease::inSine});
  moveXY({.obj = *this, .transIndex = moveYTransIndex, .y = gate.y(), .dur = time, .ease = Ease::outSine});
  rotateObj({.obj = *this, .v1 = 360, .dur = time});

  // Twice this is slightly more than the flight. For 700 ms it is about 360, so the shrinking runs
  // from 360 to about 720 and the gate opens just after the key arrives. The fade waits until 750.
  const Ms half = (time + 1ms) / 2 + 10ms;
  // The gate is tested again on landing, since it may be gone by then.
  const auto unlock = [this, gate = Ref(gate)] {
    insertBlockInOriginalParent(/*skipSort=*/true);
    if (gate) gate->open();
  };
  scaleObj({.obj = *this, .sc = 1, .dur = half, .del = half, .func = unlock});
  gradualAlpha({.obj = *this, .v1 = 0, .dur = 100ms, .del = time + 50ms, .ease = Ease::inSine});
}

void GateKey::reset() {
  cancelAllTrans(*this);
  cancelAllTrans(glow_);
  glow_->setScale(1);
  glow_->setAlpha(1);
  setAlpha(1);
  setScale(kScale);
  setRotation(0);
  setPosition(positionAtStart);
  skipInterpolation();
  keyStartIdle();
}

}  // namespace wz
