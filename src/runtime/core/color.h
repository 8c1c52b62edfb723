#pragma once

namespace wz {

// Fractions from 0 to 1, not premultiplied. White by default, which as a tint changes nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

  constexpr bool operator==(const Color&) const = default;
};

constexpr Color lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace wz
