/*
 * Checks what addPhBody takes from its request, what it takes from a description and what it
 * carries over when the object already has a body. Shapes are measured from outside with a ray and
 * materials through the mass, which is density times area in square metres.
 */
#include "foundation/common/phBody.h"

#include <gtest/gtest.h>

#include "runtime/display/shapes.h"
#include "runtime/physics/physics.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

// A square metre.
const Outline kSquare{{-190, -190}, {190, -190}, {190, 190}, {-190, 190}};

class PhBodyTest : public testing::Test, protected TestRuntime {
 protected:
  // How far the body reaches from its centre in that direction.
  float reach(Vec2 direction) { return runtime.physics().rayCast(direction * 1000, {}).at(0).point.length(); }

  Rect& obj = stage.add<Rect>(100, 100);
};

TEST_F(PhBodyTest, TheDescriptionsMaterialWinsOnlyOnANewBody) {
  const PhBodyRequest request{
      .obj = obj, .bodyData = BodyData{.shapes = {{kSquare}}, .density = 2}, .xScale = 2, .density = 5};
  // The outline doubled in x covers 2 square metres: the description's density of 2 gives 4, and
  // the request's 5 gives 10 once a body exists.
  EXPECT_NEAR(addPhBody(request).mass(), 4, 0.01);
  EXPECT_NEAR(reach({1, 0}), 380, 0.1);
  EXPECT_NEAR(reach({0, 1}), 190, 0.1);
  EXPECT_NEAR(addPhBody(request).mass(), 10, 0.01);

  removeBody(obj);
  // Removing the body also drops its stored shape, so the new one is a box from the object's own
  // size, 100 / 2 = 50.
  addPhBody({.obj = obj});
  EXPECT_NEAR(reach({1, 0}), 50, 0.1);
}

TEST_F(PhBodyTest, ARebuildKeepsAllThatItIsNotGivenExceptBeingStatic) {
  addPhBody({.obj = obj,
             .bodyShape = kSquare,
             .isStatic = true,
             .isSensor = true,
             .density = 3,
             .linDamp = 4,
             .fixRot = false});
  // Static is the one setting that must be repeated in each call; left out, it makes the body
  // movable, which is why it can take a speed here.
  addPhBody({.obj = obj}).setLinearVelocity({70, 0});
  const Body& body = addPhBody({.obj = obj, .filter = filterGears});
  EXPECT_FALSE(body.isStatic());
  EXPECT_TRUE(body.isSensor());
  EXPECT_FALSE(body.isFixedRotation());
  EXPECT_NEAR(body.mass(), 3, 0.01);
  EXPECT_EQ(body.linearDamping(), 4);
  EXPECT_NEAR(body.linearVelocity().x, 70, 0.01);
}

TEST_F(PhBodyTest, ARebuildWithoutAShapeGoesBackToTheFirstKindStored) {
  addPhBody({.obj = obj, .bodyRadius = 80});
  addPhBody({.obj = obj});
  EXPECT_NEAR(reach({1, 0}), 80, 0.1);
  addPhBody({.obj = obj, .bodyShape = kSquare});
  addPhBody({.obj = obj, .bodyRadius = 30});
  EXPECT_NEAR(reach({1, 0}), 30, 0.1);
  addPhBody({.obj = obj});
  // "First" is not meant in time: a stored outline goes before a stored radius, though both radii,
  // 80 and 30, were given separately from it.
  EXPECT_NEAR(reach({1, 0}), 190, 0.1);
}

TEST_F(PhBodyTest, AShapesOwnFilterWinsOverTheBodys) {
  auto& floor = stage.add<Rect>(2000, 100);
  floor.setY(300);
  addPhBody({.obj = floor, .isStatic = true});
  auto& faller = stage.add<Group>();
  faller.setX(600);
  addPhBody({.obj = faller, .bodyData = BodyData{{{kSquare}}}, .filter = filterWithNone});
  addPhBody(
      {.obj = obj, .bodyData = BodyData{{{.shape = kSquare, .filter = filterWithAll}}}, .filter = filterWithNone});
  runtime.physics().start();
  hand.wait(2s);
  // The floor's top is at 300 - 50 = 250, and the square reaches 190 down, so it comes to rest at
  // 60.
  EXPECT_NEAR(obj.y(), 60, 8);
  EXPECT_GT(faller.y(), 1000);
}

}  // namespace
}  // namespace wz
