#pragma once

#include <optional>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/physics/physics.h"

namespace wz {

class Group;
struct Sun;

// A sun beam is this many parallel rays.
inline constexpr int kNumRays = 33;

// The point `length` away, at an angle in degrees clockwise from straight up.
Vec2 calculateEndPoint(Vec2 start, float angle, float length);

struct BeamResult {
  int numRaysTouching = 0;             // how many rays met a ghost
  std::optional<float> lastMirrorX{};  // of the mirror on which the last of those turned
};

// Casts a sun beam through the physics world, reflects it on mirrors, and draws it.
class RayCaster {
 public:
  // Redraws `beamsGr`, reusing the lines that it holds.
  BeamResult update(const Sun& sun, Group& beamsGr);

 private:
  struct Ray {
    bool touchingGhost = false;
    std::optional<float> lastMirrorX{};
  };

  struct Stop {
    std::optional<RayHit> hit{};  // absent when the ray runs out into the open
    bool reflective = false;
    bool passedGhost = false;
  };

  Ray castRay(Vec2 from, Vec2 to, int numMirrors, Group& beamsGr);
  Stop followRay(const Physics& physics, Vec2 from, Vec2 to);
  void drawBeamSegment(Group& beamsGr, Vec2 from, Vec2 to);

  std::vector<RayHit> hits_;
  int linesDrawn_ = 0;
};

}  // namespace wz
