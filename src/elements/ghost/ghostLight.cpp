// What reflected sunlight does to a `Ghost`.
#include <algorithm>

#include "elements/ghost/b_ghost.h"
#include "elements/ghost/ghostFigure.h"
#include "elements/ghost/ghostReactions.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/loops.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kHarmlessRays = 6;
// The total must exceed this: at 10 rays a tick it reaches 800 after 80 ticks, and the 81st makes
// the ghost vanish.
constexpr int kVanishThreshold = 800;  // rays times ticks
constexpr int kRecoveryPerTick = 50;   // of that total, in faint light

constexpr Ms kHumFadeOut = 500ms;
constexpr Ms kRecoveryTime = 1000ms;
constexpr Ms kVanishDelay = 300ms;

}  // namespace

void Ghost::takeLight(int rays, float mirrorX) {
  isLitFromX_ = rays > 0 ? std::optional(mirrorX) : std::nullopt;
  if (rays > kHarmlessRays) {
    totalRaysTouched_ += rays;
    // Also catches a ghost that is still recovering; enterState then drops the recovery step that
    // was waiting.
    if (state_ != State::dizzy) becomeDizzy();
  } else {
    if (state_ == State::dizzy) recoverFromDizzy();
    // Darkness clears the total at once, while one to six rays wear it down: 600 is gone after 12
    // ticks.
    totalRaysTouched_ = rays == 0 ? 0 : std::max(0, totalRaysTouched_ - kRecoveryPerTick);
  }
  if (totalRaysTouched_ > kVanishThreshold) vanish();
}

void Ghost::becomeDizzy() {
  lastDizzy_ = runtime().now();
  enterState(State::dizzy);
  figure_.hideFace();
  figure_.setBodySequence("dizzy");
  newEmitter("em_ghostDizzy.json", 0.4f);
  // No number of legs is given, unlike in the recovery, where each shake is limited to 6.
  shake(Axis::x, 6, 100ms);
  shake(Axis::y, 4, 120ms);
  swingLoop({.obj = *this, .v1 = -4, .dur = 60ms});
  reactToDizziness(*this);
  playSound(*this, "ghost_hit_by_light", {.stopCurrent = true});
}

void Ghost::recoverFromDizzy() {
  enterState(State::afterDizzy);
  shake(Axis::x, 4, 100ms, 6);
  shake(Axis::y, 3, 120ms, 6);
  swingLoop({.obj = *this, .v1 = -2, .dur = 60ms, .times = 6});
  stopSound(*this, "ghost_hit_by_light", {.fadeOut = kHumFadeOut});
  // becomeAngry comes before settle so that the ghost has left afterDizzy by the time it calms
  // down.
  waitTrans({.obj = *this, .del = kRecoveryTime, .func = [this] {
               becomeAngry();
               settle();
             }});
}

// The face has been paused since it grew dizzy, so no end of a face sequence can bring the plain body back.
void Ghost::vanish() {
  // Set before the delay, so ticks already stop choosing moods while the dizzy body is still
  // showing. The end of the "vanish" sequence then leads to leavePlay.
  state_ = State::vanished;
  newEmitter("em_ghostDissolve.json", 0.2f);
  waitTrans({.obj = *this, .del = kVanishDelay, .func = [this] {
               figure_.setBodySequence("vanish");
               playSound(*this, "ghost_disappear");
             }});
}

void Ghost::leavePlay() {
  reactToVanishing(*this);
  cancelAllTrans(*this);
  setAlpha(0);
  // Transparency alone would leave the body barring the character.
  body()->setActive(false);
  commonLevel().moveBlockToMatrixInactive(*this);
}

void Ghost::newEmitter(std::string_view file, float alpha) {
  // A runner level has no such layer.
  if (Group* effects = game().levelGr(levelNum()).frontEffects.get()) {
    emitters_.add(*effects, (blocksDir + "ghost/").append(file), position()).setAlpha(alpha);
  }
}

}  // namespace wz
