/*
 * Chains a brightening, a run of scale legs, a return to full size and a dimming, each started by
 * the one before or alongside it.
 */
#include "game/armedPulse.h"

#include <utility>

#include "foundation/common/loops.h"

namespace wz {
namespace {

constexpr Ms kFadeTime = 100ms;
constexpr Ms kLegTime = 150ms;
// 14 legs of 150 ms take 2100 ms, and the return to full size brings the pulse to 2250 ms.
constexpr int kLegs = 14;
constexpr float kSmallestScale = 0.85f;

}  // namespace

void startArmedPulse(DisplayObject& button, Callback onEnd) {
  const auto dim = [&button, onEnd = std::move(onEnd)] {
    onEnd();
    gradualAlpha({.obj = button, .v1 = kIconAlphaForGame, .dur = kFadeTime});
  };
  gradualAlpha({.obj = button, .v1 = 1, .dur = kFadeTime});
  scaleLoop({.obj = button,
             .v1 = kSmallestScale,
             .v2 = 1,
             .dur = kLegTime,
             .times = kLegs,
             .startValue = 1,
             .func = [&button, dim] { scaleObj({.obj = button, .sc = 1, .dur = kLegTime, .func = dim}); }});
}

}  // namespace wz
