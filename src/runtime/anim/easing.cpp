/*
 * Turns a fraction of elapsed time into a fraction of the change. Each family is written once, as
 * an ease-in curve, and `eased` gets the other three shapes by mirroring and joining it. An `Ease`
 * value is split by arithmetic into family and shape, so the order of that enum is part of the
 * code.
 */
#include "runtime/anim/easing.h"

#include <cmath>

#include "runtime/core/geometry.h"

namespace wz {
namespace {

// Both in the order of `Ease`, which lists every shape of every family.
enum class Family { quad, cubic, quart, quint, sine, circ, expo, elastic, back, bounce };
enum class Shape { in, out, inOut, outIn };
constexpr int kShapes = 4;

// Four parabolas that meet at the height 1: at t = 1 / 2.75 the first arc has just risen to 1 and
// the second starts from 0.25 + 0.75.
float bounceOut(float t) {
  const auto arc = [t](float centre, float lowest) {
    const float offset = t - centre / 2.75f;
    return 7.5625f * offset * offset + lowest;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The other shapes are this one mirrored and joined. In-out curves swing wider, to make up for their halved time.
float easeIn(Family family, float t, bool wide) {
  switch (family) {
    case Family::quad:
      return t * t;
    case Family::cubic:
      return t * t * t;
    case Family::quart:
      return t * t * t * t;
    case Family::quint:
      return t * t * t * t * t;
    case Family::sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::expo:
      return std::exp2(10 * (t - 1));
    case Family::elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (wide ? 0.45f : 0.3f));
    case Family::back: {
      const float overshoot = 1.70158f * (wide ? 1.525f : 1);
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::bounce:
      return 1 - bounceOut(1 - t);
  }
  return t;
}

}  // namespace

float eased(Ease ease, float t) {
  // The curves need not hit their ends by themselves: the exponential ease-in starts at 2^-10, not
  // 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::linear) return t;

  // For `inOutCubic` the index is 6: 6 / 4 = 1 is the cubic family and 6 % 4 = 2 the in-out shape.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::inQuad);
  const auto shape = static_cast<Shape>(index % kShapes);
  const auto in = [&](float u) { return easeIn(static_cast<Family>(index / kShapes), u, shape == Shape::inOut); };
  const auto out = [&](float u) { return 1 - in(1 - u); };
  switch (shape) {
    case Shape::in:
      return in(t);
    case Shape::out:
      return out(t);
    case Shape::inOut:
      // Each half runs a whole curve at double speed and half height. For `inOutQuad` at 0.75 that
      // is (1 + out(0.5)) / 2 = 1.75 / 2 = 0.875.
      return (t < 0.5f ? in(2 * t) : 1 + out(2 * t - 1)) / 2;
    case Shape::outIn:
      return (t < 0.5f ? out(2 * t) : 1 + in(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace wz
