#pragma once

#include <span>

#include "levels/levelTable.h"
#include "puzzles/model/grid.h"

namespace wz::puzzles {

struct Mirror {
  Spot spot;
  float tiltDeg;
};

// The cells that the beam crosses before anything opaque stops it.
Spots directSunlight(const Sun& sun, Spots opaque);

// About how many of the beam's rays reach the ghost by way of a mirror.
int reflectedRays(const Sun& sun, Spots opaque, std::span<const Mirror> mirrors, Spot ghost);

}  // namespace wz::puzzles
