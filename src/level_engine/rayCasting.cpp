/*
 * Traces a sun beam as a bundle of parallel rays, turns each at mirrors, and redraws it with lines
 * kept from earlier updates. Each ray is followed from stop to stop, and a leg is drawn as soon as
 * it is traced. The count of drawn lines runs on across all rays of one update, while the hit list
 * is refilled by each cast, so a stop copies the hit it keeps.
 */
#include "level_engine/rayCasting.h"

#include <cmath>

#include "foundation/common/numbers.h"
#include "level_engine/levelObject.h"
#include "levels/levelTable.h"
#include "runtime/display/shapes.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kRaySpacing = 6;  // content units, along x
// With 33 rays this is 16, so the offsets run evenly from -96 to 96 around the sun's own line.
constexpr int kMiddleRay = kNumRays / 2;
constexpr float kDrawnLevelWithin = 30;
constexpr Color kBeamColor{0.8f, 0.312f, 0.6f};

struct Stroke {
  float width;
  float alpha;
};

constexpr Stroke kStrokes[] = {{6, 0.18f}, {12, 0.126f}};  // a core and its glow

Line& addBeamLine(Group& beamsGr, const Stroke& stroke) {
  Line& line = beamsGr.add<Line>(Vec2{}, Vec2{});
  line.setStrokeColor(kBeamColor);
  line.setStrokeWidth(stroke.width);
  line.setAlpha(stroke.alpha);
  line.setBlend(kBlendAdd);
  return line;
}

}  // namespace

Vec2 calculateEndPoint(Vec2 start, float angle, float length) { return pointInCircle(start, length, angle); }

BeamResult RayCaster::update(const Sun& sun, Group& beamsGr) {
  BeamResult beam;
  linesDrawn_ = 0;
  for (int i = 0; i < kNumRays; ++i) {
    const float offset = static_cast<float>(i - kMiddleRay) * kRaySpacing;
    const Ray ray = castRay({sun.startX + offset, sun.startY}, {sun.endX + offset, sun.endY}, sun.numMirrors, beamsGr);
    if (ray.touchingGhost) ++beam.numRaysTouching;
    if (ray.touchingGhost && ray.lastMirrorX) beam.lastMirrorX = ray.lastMirrorX;
  }
  for (int spare = linesDrawn_; spare < beamsGr.numChildren(); ++spare) beamsGr.child(spare).setVisible(false);
  return beam;
}

RayCaster::Ray RayCaster::castRay(Vec2 from, Vec2 to, int numMirrors, Group& beamsGr) {
  // Every leg after a mirror gets this full length again, so a reflected beam reaches further in
  // total than a straight one.
  const float rayLength = (to - from).length();
  Ray ray;
  for (int reflections = 0;; ++reflections) {
    const Stop stop = followRay(beamsGr.runtime().physics(), from, to);
    ray.touchingGhost = ray.touchingGhost || stop.passedGhost;
    drawBeamSegment(beamsGr, from, stop.hit ? stop.hit->point : to);
    if (!stop.reflective || reflections == numMirrors) return ray;
    ray.lastMirrorX = stop.hit->object->x();
    const std::optional<Vec2> direction = reflectRay(from, *stop.hit);
    if (!direction) return ray;
    from = stop.hit->point;
    to = from + *direction * rayLength;
  }
}

RayCaster::Stop RayCaster::followRay(const Physics& physics, Vec2 from, Vec2 to) {
  Stop stop;
  physics.rayCast(from, to, hits_);
  // The first hit that isn't transparent ends the leg, which relies on the hits being ordered from
  // near to far. A ghost is noted before that test, so it counts even if light passes through it.
  for (const RayHit& hit : hits_) {
    const auto* object = dynamic_cast<const LevelObject*>(hit.object);
    const ForSun forSun = object ? object->forSun : ForSun::opaque;
    if (object && object->myName == BlockName::ghost) stop.passedGhost = true;
    if (forSun == ForSun::transparent) continue;
    stop.hit = hit;
    stop.reflective = forSun == ForSun::reflective;
    break;
  }
  return stop;
}

void RayCaster::drawBeamSegment(Group& beamsGr, Vec2 from, Vec2 to) {
  if (std::abs(to.y - from.y) < kDrawnLevelWithin) to.y = from.y;
  for (const Stroke& stroke : kStrokes) {
    // Each leg draws both strokes in the same order, so even indices are always cores and odd ones
    // glows. A reused line therefore already has the right width and alpha, and only its points
    // need setting.
    const int index = linesDrawn_++;
    Line& line =
        index < beamsGr.numChildren() ? static_cast<Line&>(beamsGr.child(index)) : addBeamLine(beamsGr, stroke);
    line.setPoints(from, to);
    line.setVisible(true);
  }
}

}  // namespace wz
