#pragma once

#include <functional>
#include <optional>

#include "foundation/common/axis.h"
#include "foundation/common/transitions.h"

// Repeating motions. Each stays in one slot and stops when that slot is cancelled. The fields come in this order:
//
//   obj, transIndex, parentLvl, v1, v2, dur, spd, del, ease, times, startValue, the loop's own, start, loopFunc, func

namespace wz {

enum class Loop { goOn, exitLoop };

// To and fro between two values, one leg at a time.
struct LoopRequest {
  Subject obj;
  std::optional<TransIndex> transIndex;  // the standard slot of the value that changes
  int parentLvl = 0;
  float v1 = 0, v2 = 0;
  std::optional<Ms> dur;     // of a leg; 300 ms without `spd`
  std::optional<float> spd;  // per 100 ms: units, degrees, tenths of the alpha or hundredths of the scale
  Ms del{};                  // before the first leg
  Ease ease = Ease::linear;  // alphaLoop and moveXLoop are always linear
  std::optional<int> times;  // legs; endless when absent
  int startValue = 0;        // 1 or 2: the end to go to first; else the farther one, and v2 on a tie

  std::optional<float> restoreToX, restoreToY;  // moveXLoop, moveYLoop: glide there after the last leg

  std::optional<Axis> scaleAxis;                          // scaleLoop: both when absent
  std::optional<float> restoreToScaleX, restoreToScaleY;  // scaleLoop: return there after the last leg
  bool dontCancelTransAtEnd = false;                      // a motion that the last loopFunc put in the slot runs on

  float decr = 0;                     // rotateLoop: the ends close in by this every second leg, until they cross
  std::optional<float> restoreToRot;  // rotateLoop: set at the end, unless loopFunc ended the loop

  Callback start;
  std::function<Loop()> loopFunc;  // after every leg
  Callback func;                   // at the end, after the restoring
};

void alphaLoop(LoopRequest request);
void moveXLoop(LoopRequest request);
void moveYLoop(LoopRequest request);
void scaleLoop(LoopRequest request);
void rotateLoop(LoopRequest request);

// A pendulum. One swing goes out to v1, back to the middle, out to v2 and back.
struct SwingRequest {
  Subject obj;
  TransIndex transIndex = rotTransIndex;
  int parentLvl = 0;
  float v1 = 0;
  std::optional<float> v2;      // -v1 when absent
  std::optional<float> center;  // halfway between them when absent
  Ms dur = 400ms;               // of a quarter of a swing
  Ms del{};
  std::optional<int> times;  // swings; endless when absent
  Callback loopFunc;         // each time it sets out from the middle
  Callback func;
};

void swingLoop(SwingRequest request);

enum class TurnDir { incr, decr };  // clockwise, anticlockwise

// Whole turns without end. It needs `dur` or `spd`.
struct SpinRequest {
  Subject obj;
  TransIndex transIndex = rotTransIndex;
  int parentLvl = 0;
  std::optional<Ms> dur;  // of a turn
  std::optional<float> spd;
  Ms del{};
  TurnDir dir = TurnDir::decr;
  Callback start;
};

void rotateInfinitely(SpinRequest request);

}  // namespace wz
