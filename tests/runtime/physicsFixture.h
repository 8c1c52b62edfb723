#pragma once

#include <gtest/gtest.h>

#include "runtime/physics/body.h"
#include "runtime/physics/physics.h"
#include "support/runtime/testRuntime.h"

namespace wz {

// Box2D rests two polygons this far apart.
inline constexpr float kSkin = 5.7f;

// A running world in which to place boxes.
class PhysicsTest : public testing::Test, public TestRuntime {
 protected:
  PhysicsTest() { physics.start(); }

  DisplayObject& box(Vec2 position, const BodyDef& def = {}, Vec2 size = {200, 200}) {
    auto& object = stage.add<DisplayObject>();
    object.setSize(size);
    object.setPosition(position);
    addBody(object, def);
    return object;
  }

  DisplayObject& floatingBox(Vec2 position, const BodyDef& def = {}) {
    DisplayObject& object = box(position, def);
    object.body()->setGravityScale(0);
    return object;
  }

  DisplayObject& wall(Vec2 position, Vec2 size = {200, 200}) {
    return box(position, {.type = BodyType::staticBody}, size);
  }

  // A box rests on it at about y = 0.
  DisplayObject& floor() { return wall({0, 200}, {4000, 200}); }

  void tick(int count = 1) {
    while (count-- > 0) runtime.tick();
  }

  Physics& physics = runtime.physics();
};

}  // namespace wz
