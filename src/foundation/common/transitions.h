#pragma once

#include <optional>

#include "foundation/common/transitionSlots.h"
#include "runtime/anim/easing.h"
#include "runtime/core/time.h"

// Single motions, each held in a slot. Every request lists its fields in the same order:
//
//   obj, transIndex, parentLvl, the targets, dur, spd, del, ease, start, func
//
// `spd` (units per 100 ms) gives the duration when `dur` is absent. `start` is called when the motion begins: after
// `del`, or before the operation returns when there is no delay. `func` is called at the end, when the slot is empty
// again, so it may start the next motion there.

namespace wz {

struct MoveRequest {
  Subject obj;
  TransIndex transIndex = moveTransIndex;
  int parentLvl = 0;
  std::optional<float> x, y;  // one that is absent is left alone
  std::optional<Ms> dur;      // 500 ms without `spd`
  std::optional<float> spd;
  Ms del{};
  Ease ease = Ease::linear;
  Callback start, func;
};

struct ScaleRequest {
  Subject obj;
  TransIndex transIndex = scTransIndex;
  int parentLvl = 0;
  std::optional<float> sc, xSc, ySc;  // both axes, else either; with none of them nothing happens
  std::optional<Ms> dur;              // 300 ms without `spd`
  std::optional<float> spd;           // in tenths of the scale
  Ms del{};
  Ease ease = Ease::linear;
  Callback start, func;
};

struct ValueRequest {
  Subject obj;
  std::optional<TransIndex> transIndex;  // rotTransIndex or alphaTransIndex
  int parentLvl = 0;
  float v1 = 0;              // degrees, as a plain number (350 to 10 turns back through 340), or an alpha
  std::optional<Ms> dur;     // no time at all without `spd`
  std::optional<float> spd;  // in degrees, or tenths of the alpha
  Ms del{};
  Ease ease = Ease::linear;
  Callback start, func;
};

struct WaitRequest {
  Subject obj;
  TransIndex transIndex = delTransIndex;
  int parentLvl = 0;
  Ms del{};
  Callback func;
};

void moveXY(MoveRequest request);
void scaleObj(ScaleRequest request);
void rotateObj(ValueRequest request);
void gradualAlpha(ValueRequest request);

// A motion that moves nothing: a pending step that is cancelled with its slot. `func` comes no sooner than next tick.
void waitTrans(WaitRequest request);

// How long a distance takes at `spd` units per 100 ms.
Ms setDuration(float distance, float spd);

}  // namespace wz
