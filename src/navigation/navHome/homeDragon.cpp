/*
 * Places a dragon with its feet below the screen's edge and moves it in small random loops. The
 * eyes drive the motion: DragonTop is handed swayDragon as its callback, and that turns the group
 * and now and then bobs it as well. Both loops are drawn by drawDrift from a Drift, which holds
 * the ranges of reach, time and legs.
 */
#include "navigation/navHome/homeDragon.h"

#include "castles/castleSheets.h"
#include "foundation/common.h"
#include "foundation/common/dragonTop.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "navigation/menuSheets.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kRightOfCentre = 30, kFeetBelowScreen = 240;
constexpr float kScale = 1.25f;

constexpr Vec2 kHatPosition{36, -690};
constexpr float kHatTiltDeg = 15, kHatScale = 0.8f;

// A motion of random reach, which is the slower the farther it goes.
struct Drift {
  int leastReach, mostReach;
  float quickestLegMs, slowestLegMs;
  int mostLegs;

  Ms legTime(int reach) const {
    return Ms(std::lround(twoDistMatch(static_cast<float>(reach), static_cast<float>(leastReach),
                                       static_cast<float>(mostReach), quickestLegMs, slowestLegMs)));
  }
};
constexpr Drift kSway{5, 11, 600, 2300, 5};  // in tenths of a degree
constexpr Drift kBob{3, 15, 800, 2000, 2};
constexpr int kSwaysPerBob = 3;

// The two ends lie equally far from the middle. With kSway, a reach of 8 and a unit of 0.1 give a
// swing between 0.8 and -0.8 degrees.
LoopRequest drawDrift(DisplayObject& obj, const Drift& drift, float middle, float unit) {
  Random& random = obj.runtime().random();
  const int legs = random.range(1, drift.mostLegs);
  const int reach = random.range(drift.leastReach, drift.mostReach);
  const float offset = static_cast<float>(reach) * unit;
  return {.obj = obj, .v1 = middle + offset, .v2 = middle - offset, .dur = drift.legTime(reach), .times = legs};
}

}  // namespace

HomeDragon::HomeDragon(Spawn spawn, const Common& common)
    : Group(spawn),
      top_(add<DragonTop>({selection_graphics, eyeSequences(), [this] { swayDragon(); }})),
      normalY_(common.screen.botEdge + kFeetBelowScreen) {
  // Lifts the figure by half its height, so that the group's origin, about which it turns, is at
  // the feet.
  top_.setY(-top_.figure().height() / 2);
  setPosition(halfW + kRightOfCentre, normalY_);
  setScale(kScale);
  if (!common.settings.xMas) return;

  DisplayObject& hat = castle_common_elements.createSingleObj(*this, "christmas_santahat");
  hat.setPosition(kHatPosition);
  hat.setRotation(kHatTiltDeg);
  hat.setScale(kHatScale);
}

void HomeDragon::swayDragon() {
  rotateLoop(drawDrift(*this, kSway, 0, 0.1f));
  // The bob is centred on normalY_ and not on the present y, so that a bob begun in the midst of
  // another can't shift the dragon for good.
  if (runtime().random().oneIn(kSwaysPerBob)) moveYLoop(drawDrift(*this, kBob, normalY_, 1));
}

void HomeDragon::stopAnims() {
  top_.lookStraightAndStop();
  cancelAllTrans(this);
}

}  // namespace wz
