/*
 * Follows sample rays of the sun's beam across the grid in short strides. Both public functions
 * start the same eleven rays at the top and drop a ray at the first opaque cell or at the edge of
 * the grid. directSunlight collects the cells on the way and ignores mirrors, while reflectedRays
 * turns rays at the mirrors and counts those that come to the ghost.
 */
#include "puzzles/model/light.h"

#include <optional>

#include "runtime/core/geometry.h"

namespace wz::puzzles {
namespace {

// The game casts 33 rays, 6 units apart. Every third is enough here.
constexpr int kRaysPerSample = 3;
// Five on each side and one in the middle make 11 samples, which at three rays each stand for all
// 33.
constexpr int kSamplesEachSide = 5;
constexpr float kSampleSpacing = 18;
constexpr float kStride = 20;

constexpr Vec2 kPlateOffset{3, -2};
constexpr float kPlateHalfLength = 88;
constexpr float kPlateHalfThickness = 12;
constexpr float kCartTop = 52;  // below the cell's centre
constexpr Vec2 kGhostSize{133, 156};

struct Ray {
  Vec2 point;
  Vec2 direction;
};

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Zero degrees points up, as y grows downwards: 90 gives {1, 0}, to the right, and 180 gives {0,
// 1}.
Vec2 heading(float degrees) { return {std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))}; }

Vec2 centreOf(Spot spot) { return Vec2{columnOf(spot) - 0.5f, rowOf(spot) - 0.5f} * kCellSize; }

Spot spotOf(Vec2 point) {
  // The cast rounds towards zero and would put a point just outside into the first row or column.
  if (point.x < 0 || point.y < 0) return kNowhere;
  return spotAt(static_cast<int>(point.y / kCellSize) + 1, static_cast<int>(point.x / kCellSize) + 1);
}

Ray sampleOf(const Sun& sun, int index) {
  return {{(sun.column - 0.5f) * kCellSize + index * kSampleSpacing, 1}, heading(sun.angle)};
}

// Where the ray goes on when it meets the mirror's face.
std::optional<Ray> reflect(const Ray& ray, const Mirror& mirror) {
  const Vec2 normal = heading(mirror.tiltDeg);
  const Vec2 face = centreOf(mirror.spot) + kPlateOffset + normal * kPlateHalfThickness;
  const float approach = dot(ray.direction, normal);
  // The ray runs along the face or comes from behind; leaving here also keeps zero out of the
  // division below.
  if (approach >= 0) return std::nullopt;
  const Vec2 hit = ray.point + ray.direction * (dot(face - ray.point, normal) / approach);
  if ((hit - face).length() > kPlateHalfLength) return std::nullopt;
  return Ray{hit, ray.direction - normal * (2 * approach)};
}

bool reachesGhost(Ray ray, Spots opaque, std::span<const Mirror> mirrors, Spot ghost) {
  const Bounds ghostBox = Bounds::around(centreOf(ghost), kGhostSize);
  const Mirror* last = nullptr;
  std::size_t reflections = 0;
  for (Spot spot = spotOf(ray.point); spot != kNowhere && !has(opaque, spot); spot = spotOf(ray.point)) {
    // Direct light does not count, so a mirror must have come first.
    if (last && ghostBox.contains(ray.point)) return true;
    for (const Mirror& mirror : mirrors) {
      if (mirror.spot != spot || &mirror == last) continue;
      if (const auto reflected = reflect(ray, mirror)) {
        // Mirrors could pass a ray back and forth for ever; with two of them, the third reflection
        // ends it.
        if (++reflections > mirrors.size()) return false;
        ray = *reflected;
        last = &mirror;
      } else if (ray.point.y > centreOf(spot).y + kCartTop || (ray.point - centreOf(spot)).length() < kCartTop) {
        return false;
      }
    }
    ray.point += ray.direction * kStride;
  }
  return false;
}

}  // namespace

Spots directSunlight(const Sun& sun, Spots opaque) {
  Spots lit = 0;
  for (int index = -kSamplesEachSide; index <= kSamplesEachSide; ++index) {
    Ray ray = sampleOf(sun, index);
    for (Spot spot = spotOf(ray.point); spot != kNowhere && !has(opaque, spot); spot = spotOf(ray.point)) {
      lit |= only(spot);
      ray.point += ray.direction * kStride;
    }
  }
  return lit;
}

int reflectedRays(const Sun& sun, Spots opaque, std::span<const Mirror> mirrors, Spot ghost) {
  int rays = 0;
  for (int index = -kSamplesEachSide; index <= kSamplesEachSide; ++index) {
    if (reachesGhost(sampleOf(sun, index), opaque, mirrors, ghost)) rays += kRaysPerSample;
  }
  return rays;
}

}  // namespace wz::puzzles
