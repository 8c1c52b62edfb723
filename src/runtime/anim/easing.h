#pragma once

namespace wz {

// clang-format off
enum class Ease {
  linear,
  inQuad,    outQuad,    inOutQuad,    outInQuad,
  inCubic,   outCubic,   inOutCubic,   outInCubic,
  inQuart,   outQuart,   inOutQuart,   outInQuart,
  inQuint,   outQuint,   inOutQuint,   outInQuint,
  inSine,    outSine,    inOutSine,    outInSine,
  inCirc,    outCirc,    inOutCirc,    outInCirc,
  inExpo,    outExpo,    inOutExpo,    outInExpo,
  inElastic, outElastic, inOutElastic, outInElastic,
  inBack,    outBack,    inOutBack,    outInBack,
  inBounce,  outBounce,  inOutBounce,  outInBounce,
};
// clang-format on

// How far along a change is after the fraction `t` of its time: exactly 0 at the start and 1 at the end.
float eased(Ease ease, float t);

}  // namespace wz
