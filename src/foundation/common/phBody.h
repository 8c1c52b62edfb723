#pragma once

#include <optional>
#include <vector>

#include "foundation/common/collisionFilters.h"
#include "runtime/physics/body.h"

namespace wz {

// A body of several convex outlines. Its material, where given, wins over the request's on a new body.
struct BodyData {
  struct Shape {
    Outline shape;
    std::optional<float> friction;
    std::optional<CollisionFilter> filter;
  };

  std::vector<Shape> shapes;
  std::optional<float> density, friction, bounce;
};

// What is absent takes its default on a new body, and stays as it is when the object has a body already.
struct PhBodyRequest {
  DisplayObject& obj;

  // The first of these that is given; with none, a box on the object's bounds.
  std::optional<BodyData> bodyData;
  std::optional<BodyShape> bodyShape;  // an Outline, or BoundsShape{}
  std::optional<float> bodyRadius;

  std::optional<float> scale, xScale, yScale;  // of bodyData's outlines: 1
  std::optional<CollisionFilter> filter;
  bool isStatic = false;  // to be said again on a rebuild
  std::optional<bool> isSensor;
  std::optional<float> density, friction, bounce;  // 0.9, 1 and 0.3
  std::optional<float> linDamp, angDamp;           // 1 and 0.1
  std::optional<bool> fixRot, fixRotTouched;       // outside and during a drag: both on
};

// What addPhBody keeps for the next rebuild and for the drag: `obj.find<PhBodyState>()`.
struct PhBodyState : Attachment {
  std::optional<BodyData> bodyData;
  std::optional<BodyShape> bodyShape;
  std::optional<float> bodyRadius;
  float physicsScX = 1;
  float physicsScY = 1;
  CollisionFilter filter;
  bool sensor = false;
  float density = 0.9f;
  float friction = 1;
  float bounce = 0.3f;
  bool fixRot = true;
  bool fixRotTouched = true;
};

// Gives the object a body, or rebuilds the one it has, which keeps its velocity, spin, active flag and joints.
Body& addPhBody(const PhBodyRequest& request);

// Brings back, as a static one, the body that removeBody took from the object. Does nothing to any other object.
void restoreStaticPhBody(DisplayObject& obj);

}  // namespace wz
