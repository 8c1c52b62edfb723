/*
 * Parses a text of points into a curve over a stroke and reads smoothed values from it. Both
 * parsers share `parseWith`, which keeps the points in strictly rising order, and `at` relies on
 * that.
 */
#include "bake/sounds/contour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sounds/statement.h"

namespace wz::bake {

template <class ParseValue>
Contour Contour::parseWith(std::string_view text, const ParseValue& parseValue) {
  Contour contour(0);
  contour.points_.clear();
  const std::vector<std::string> points = split(text, '>');
  for (size_t i = 0; i < points.size(); ++i) {
    const std::vector<std::string> halves = split(points[i], '@');
    // A point without '@' is placed by its index among all points: "1>4>2" gives 0, 0.5 and 1. So
    // "0>1@.8>2>3" is refused, as its third point would fall at 0.67. A single point sits at 0.
    const float evenlySpaced = static_cast<float>(i) / std::max<size_t>(1, points.size() - 1);
    const float progress = halves.size() > 1 ? parseNumber(halves[1], 0, 1) : evenlySpaced;
    if (i > 0 && progress <= contour.points_.back().progress) {
      throw std::runtime_error("the points of \"" + std::string(text) + "\" are out of order");
    }
    contour.points_.push_back({progress, parseValue(halves[0])});
  }
  return contour;
}

Contour Contour::parse(std::string_view text, float min, float max) {
  return parseWith(text, [&](const std::string& value) { return parseNumber(value, min, max); });
}

Contour Contour::parsePitch(std::string_view text) {
  return parseWith(text, [](const std::string& value) {
    if (const std::optional<int> key = parseKey(value)) return static_cast<float>(*key);
    // 440 hertz is key 69, and each doubling adds 12: 880 gives 81.
    return 69 + 12 * std::log2(parseNumber(value, 20, 16000) / 440);
  });
}

float Contour::at(float progress) const {
  const auto next =
      std::find_if(points_.begin(), points_.end(), [&](Point point) { return point.progress > progress; });
  // Before the first point its value holds, and from the last point on that one's.
  if (next == points_.begin()) return next->value;
  const Point previous = next[-1];
  if (next == points_.end()) return previous.value;
  const float t = (progress - previous.progress) / (next->progress - previous.progress);
  // Eases in and out of each point: "1>4>2" at 0.125 has t = 0.25, which is eased to 0.156 and
  // gives 1.47.
  return std::lerp(previous.value, next->value, t * t * (3 - 2 * t));
}

}  // namespace wz::bake
