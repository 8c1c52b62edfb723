#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/display/blend.h"
#include "runtime/display/picture.h"

namespace wz {

class ArtLibrary;

// An emitter file, whose keys docs/assets.md explains. Times are seconds here. The default emits nothing.
struct EmitterDescription {
  struct Range {
    float least = 0;
    float most = 0;
  };

  // Throws an exception that names the fault.
  static EmitterDescription parse(std::string_view json, ArtLibrary& art);

  // No particle ever reaches further from the emitter.
  float reach() const;

  std::vector<PicturePtr> images;
  Blend blend;
  float rate = 0;
  int burst = 0;
  float duration = std::numeric_limits<float>::infinity();
  bool prewarm = false;
  Range life{1, 1};
  Vec2 area;
  Range angle{0, 360};
  Range speed;
  Vec2 gravity;
  float drag = 0;
  Range sway;
  Range swayPeriod{2, 2};
  Range size{32, 32};
  Range growth{1, 1};
  Range rotation;
  Range spin;
  std::vector<Color> tints{Color{}};
  std::vector<float> alpha{0, 1, 1, 0};
};

}  // namespace wz
