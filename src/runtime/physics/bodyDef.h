#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/core/geometry.h"

namespace wz {

// Two parts collide when each one's category is in the other's mask.
struct CollisionFilter {
  std::uint16_t categoryBits = 1;
  std::uint16_t maskBits = 0xFFFF;

  bool operator==(const CollisionFilter&) const = default;
};

// Shapes are in the object's own coordinates, and no display scale applies to them.
struct BoundsShape {};  // a box on the object's bounds at the time the body is made
struct CircleShape {
  float radius = 0;
};
using Outline = std::vector<Vec2>;  // convex, in either winding; one without area is left out
using BodyShape = std::variant<BoundsShape, CircleShape, Outline>;

struct BodyPart {
  BodyShape shape = {};
  float density = 1;  // kg per square metre
  float friction = 0.3f;
  float bounce = 0;
  CollisionFilter filter = {};
};

enum class BodyType { dynamicBody, staticBody };

struct BodyDef {
  BodyType type = BodyType::dynamicBody;
  std::vector<BodyPart> parts = std::vector<BodyPart>(1);
  bool isSensor = false;
  bool fixedRotation = false;
  float linearDamping = 0;
  float angularDamping = 0;
};

}  // namespace wz
