#pragma once

#include <string_view>
#include <vector>

namespace wz::bake {

// A value that glides through points during a stroke: "3", "1>4>2", or "0>1@.1>0" with a point placed at a fraction.
class Contour {
 public:
  Contour(float value) : points_{{0, value}} {}

  static Contour parse(std::string_view text, float min, float max);
  // The points are hertz or note names, and are kept as MIDI keys so that glides sound even.
  static Contour parsePitch(std::string_view text);

  // `progress` runs from 0 to 1.
  float at(float progress) const;

 private:
  struct Point {
    float progress;
    float value;
  };

  template <class ParseValue>
  static Contour parseWith(std::string_view text, const ParseValue& parseValue);

  std::vector<Point> points_;
};

}  // namespace wz::bake
