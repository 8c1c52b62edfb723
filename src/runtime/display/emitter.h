#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/displayObject.h"

namespace wz {

struct EmitterDescription;

// Particles, as described by a JSON file of the resource folder (see docs/assets.md). It emits from the moment it is
// made. The particles live in its own coordinates, so they move, turn and fade with it.
//
// Nothing is simulated: where a particle is follows from its number and the time, and is worked out only when drawn.
class Emitter : public DisplayObject {
 public:
  Emitter(Spawn spawn, std::string_view path);

  // Starts afresh, unless it is emitting.
  void start();
  // Emits no more; the particles in the air live out their time.
  void stop();
  bool isEmitting() const;

  bool covers(Vec2) const override { return false; }
  void paint(Painter& painter) const override;

 private:
  // From a start to its stop, in seconds of game time.
  struct Run {
    double start;
    double end;
    std::uint64_t seed;
  };

  double now() const;
  void paintRun(Painter& painter, const Run& run) const;
  void paintParticle(Painter& painter, std::uint64_t seed, float age) const;

  std::shared_ptr<const EmitterDescription> description_;
  std::vector<Run> runs_;
};

}  // namespace wz
