/*
 * Turns the parts of a body definition into Box2D fixtures and reads fixtures back as outlines.
 * replaceFixtures() clears the body, then sends each part to addCircle() or addOutline(), the
 * bounds being made into an outline of four corners. A part may yield one fixture, several or
 * none, so each fixture carries the index of its part, which partIndexOf() returns.
 */
#include "runtime/physics/fixtures.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "runtime/physics/units.h"

namespace wz {
namespace {

// Box2D aborts on a polygon that has no area once it has merged the corners that lie this close.
constexpr float kMergeDistanceMetres = 0.5f * b2_linearSlop;
// The area of a right triangle whose two short sides are one merge distance long.
constexpr float kMinAreaSquareMetres = kMergeDistanceMetres * kMergeDistanceMetres / 2;

constexpr int kCornersOfACircle = 24;

using Corners = std::vector<b2Vec2>;

Corners distinctCorners(const Outline& outline) {
  Corners corners;
  for (const Vec2 point : outline) {
    const b2Vec2 corner = toMetres(point);
    // Compared with all the corners kept so far, so a last point that repeats the first is dropped
    // as well.
    const auto isClose = [&](const b2Vec2& other) { return b2Distance(corner, other) <= kMergeDistanceMetres; };
    if (std::ranges::none_of(corners, isClose)) corners.push_back(corner);
  }
  return corners;
}

bool hasArea(const Corners& corners) {
  for (size_t i = 2; i < corners.size(); ++i) {
    if (std::abs(b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0])) / 2 > kMinAreaSquareMetres) return true;
  }
  return false;
}

// An outline with more corners than a Box2D polygon holds is cut into a fan around its first corner.
void addOutline(b2Body& body, b2FixtureDef fixture, const Outline& outline) {
  const Corners corners = distinctCorners(outline);
  const int numCorners = static_cast<int>(corners.size());
  // With the usual limit of 8, ten corners give the pieces 0 to 7 and then 0, 7, 8, 9. Stepping by
  // two less than the limit makes neighbouring pieces share an edge, here the one from 0 to 7, so
  // no gap is left.
  for (int first = 1; first + 1 < numCorners; first += b2_maxPolygonVertices - 2) {
    Corners piece{corners[0]};
    const int end = std::min(first + b2_maxPolygonVertices - 1, numCorners);
    piece.insert(piece.end(), corners.begin() + first, corners.begin() + end);
    if (!hasArea(piece)) continue;
    b2PolygonShape polygon;
    polygon.Set(piece.data(), static_cast<int32>(piece.size()));
    fixture.shape = &polygon;
    // Box2D clones the shape, so the local polygon may end here.
    body.CreateFixture(&fixture);
  }
}

void addCircle(b2Body& body, b2FixtureDef fixture, CircleShape shape) {
  if (shape.radius <= 0) return;
  b2CircleShape circle;
  circle.m_radius = shape.radius / kUnitsPerMetre;
  fixture.shape = &circle;
  body.CreateFixture(&fixture);
}

Outline outlineOf(const Bounds& box) {
  return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

Outline outlineOf(const b2Shape& shape) {
  Outline outline;
  if (shape.GetType() == b2Shape::e_circle) {
    for (int i = 0; i < kCornersOfACircle; ++i) {
      // Steps of 15 degrees around the origin, where addCircle() leaves the centre: i = 6 gives
      // the corner at 90 degrees, (0, radius).
      outline.push_back(
          toUnits(shape.m_radius * b2Rot(2 * kPi * static_cast<float>(i) / kCornersOfACircle).GetXAxis()));
    }
  } else {
    // Circles and polygons are the only shapes made here, so the cast holds.
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    for (int i = 0; i < polygon.m_count; ++i) outline.push_back(toUnits(polygon.m_vertices[i]));
  }
  return outline;
}

}  // namespace

void replaceFixtures(b2Body& body, const BodyDef& def, const Bounds& bounds) {
  while (b2Fixture* old = body.GetFixtureList()) body.DestroyFixture(old);

  for (size_t index = 0; index < def.parts.size(); ++index) {
    const BodyPart& part = def.parts[index];
    b2FixtureDef fixture;
    fixture.userData.pointer = index;
    fixture.density = part.density;
    fixture.friction = part.friction;
    fixture.restitution = part.bounce;
    fixture.isSensor = def.isSensor;
    fixture.filter.categoryBits = part.filter.categoryBits;
    fixture.filter.maskBits = part.filter.maskBits;

    if (const auto* circle = std::get_if<CircleShape>(&part.shape)) {
      addCircle(body, fixture, *circle);
    } else if (const auto* outline = std::get_if<Outline>(&part.shape)) {
      addOutline(body, fixture, *outline);
    } else {
      addOutline(body, fixture, outlineOf(bounds));
    }
  }
}

std::vector<Outline> outlinesOf(const b2Body& body) {
  std::vector<Outline> outlines;
  // Box2D puts a new fixture at the head of the list, so the outlines come in reverse order of
  // creation.
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    outlines.push_back(outlineOf(*fixture->GetShape()));
  }
  return outlines;
}

int partIndexOf(b2Fixture& fixture) { return static_cast<int>(fixture.GetUserData().pointer); }

}  // namespace wz
