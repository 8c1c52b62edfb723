/*
 * Steps a small physics world and compares positions, angles and forces with values worked out by
 * hand. The fixture's world runs 30 steps a second, so tick(60) is two seconds, and y grows
 * downwards. Joints are reached through handles that can be copied and tested; they read as false
 * once the joint, or something it rests on, is gone. The replay test runs two whole runtimes
 * instead and demands equal positions.
 */
#include "runtime/physics/joints.h"

#include "physicsFixture.h"
#include "runtime/input/input.h"

namespace wz {
namespace {

using JointTest = PhysicsTest;

// A gear on a motor axle, with an upright rack on its right that carries a crate.
class GearTrainTest : public PhysicsTest {
 protected:
  // The distance from the gear's centre to the rack's near face: 220 minus half of the rack's
  // width of 220. The disc's radius is only 103, so the gear joint alone couples the two.
  static constexpr float kPitchRadius = 110;

  GearTrainTest() {
    rack.body()->setGravityScale(0);
    pivot.startMotor(-70, 10);
  }

  // Members are initialised in the order they are declared, and it matters: pivot and piston need
  // their bodies, and the gear joint needs both of those joints.
  DisplayObject& axle = wall({0, 0}, {40, 40});
  DisplayObject& gear = box({0, 0}, {.parts = {{.shape = CircleShape{103}}}, .angularDamping = 10});
  DisplayObject& rackBox = wall({-1000, 0});
  DisplayObject& rack = box({220, 0}, {.fixedRotation = true, .linearDamping = 8}, {220, 440});
  DisplayObject& crate = box({220, -324});
  PivotJoint pivot = PivotJoint::create(axle, gear, gear.position());
  PistonJoint piston = PistonJoint::create(rackBox, rack, rack.position(), {0, 1});
  // The negative ratio makes the rack's position and the gear's angle change with the same sign. A
  // ratio of 1, as between two pivots below, turns them opposite ways.
  GearJoint mesh = GearJoint::create(pivot, piston, -380 / kPitchRadius);
};

TEST_F(GearTrainTest, AMotorGearLiftsALoadedRack110UnitsARadian) {
  tick(60);
  // 70 degrees a second for 2 s. That is 2.44 radians, which lifts the rack by about 269 units.
  EXPECT_NEAR(gear.rotation(), -140, 2);
  EXPECT_NEAR(rack.y() / toRadians(gear.rotation()), kPitchRadius, 0.5);
  EXPECT_NEAR(piston.translation(), rack.y(), 0.1);
  EXPECT_NEAR(crate.y(), rack.y() - 324, 3);

  // At 134 units a second the rack covers the missing 61 in under half a second, then the limit
  // holds it against the motor.
  piston.setLimits({{-330, 0}});
  tick(60);
  EXPECT_NEAR(rack.y(), -330, 6);
  pivot.setMotorSpeed(-pivot.motorSpeed());
  tick(30);
  EXPECT_NEAR(rack.body()->linearVelocity().y, kPitchRadius * toRadians(70), 2);
  EXPECT_NEAR(rack.y() / toRadians(gear.rotation()), kPitchRadius, 0.5);
}

TEST_F(GearTrainTest, MeshedGearsTurnOppositeWaysPastAWholeTurn) {
  mesh.remove();
  rack.remove();
  crate.remove();
  DisplayObject& second = box({-220, 0}, {.parts = {{.shape = CircleShape{115}}}});
  // The inner handle is a temporary, but its joint stays in the world after the statement.
  GearJoint::create(PivotJoint::create(wall({-220, 0}, {40, 40}), second, second.position()), pivot, 1);
  tick(180);
  EXPECT_NEAR(gear.rotation(), -420, 2);
  EXPECT_NEAR(second.rotation(), 420, 2);
}

TEST_F(GearTrainTest, AGearJointGoesWithThePivotItRestsOn) {
  // Both handles name one joint, so removing it through one empties the other. Calls on an empty
  // handle do nothing, and its speed reads 0.
  PivotJoint copy = pivot;
  pivot.remove();
  EXPECT_FALSE(mesh);
  EXPECT_FALSE(copy);
  copy.remove();
  mesh.remove();
  copy.setMotorSpeed(5);
  EXPECT_EQ(copy.motorSpeed(), 0);
  EXPECT_FALSE(GearJoint::create(pivot, piston, 1));
  EXPECT_EQ(physics.numJoints(), 1);
  tick(5);
}

TEST_F(GearTrainTest, AGearJointGoesWithTheBodiesUnderItsJoints) {
  rackBox.body()->setActive(false);
  EXPECT_FALSE(mesh);
  EXPECT_FALSE(GearJoint::create(pivot, piston, 1));
  rackBox.body()->setActive(true);
  // Pivot and piston outlasted the inactive spell, so a new gear joint can rest on them.
  mesh = GearJoint::create(pivot, piston, 1);
  ASSERT_TRUE(mesh);
  axle.remove();
  EXPECT_FALSE(mesh);
  EXPECT_TRUE(piston);
  tick(5);
}

TEST_F(JointTest, MisuseGivesNoJointInsteadOfAborting) {
  DisplayObject& crate = box({0, 0});
  DisplayObject& post = wall({0, 0});
  EXPECT_FALSE(PivotJoint::create(crate, crate, {}));
  EXPECT_FALSE(WeldJoint::create(crate, stage.add<Group>(), {}));
  // The movable body comes first here, the reverse of the fixture's joints, and a gear joint
  // refuses such a pivot.
  PivotJoint backwards = PivotJoint::create(crate, post, {});
  const PivotJoint pivot = PivotJoint::create(post, crate, {});
  EXPECT_FALSE(GearJoint::create(backwards, pivot, 1));
  EXPECT_FALSE(GearJoint::create(pivot, pivot, 1));
  backwards.setLimits({{30, -30}});
  // Limits given the wrong way round are put in order.
  EXPECT_NEAR(backwards.limits()->lower, -30, 1e-3);
  tick(5);
}

TEST_F(JointTest, AHatchSwingsBetweenItsLimits) {
  DisplayObject& leaf = box({100, 0}, {.angularDamping = 3}, {200, 30});
  // The leaf is the joint's first body and the wall its second, so the joint's angle is the leaf's
  // rotation negated.
  PivotJoint hinge = PivotJoint::create(leaf, wall({-20, 0}, {40, 40}), {0, 0});
  hinge.setLimits({{0, 0}});
  tick(60);
  EXPECT_NEAR(leaf.rotation(), 0, 2.1);
  // The leaf must be asleep here, or the next step would not prove that new limits wake it.
  ASSERT_FALSE(leaf.body()->isAwake());

  hinge.setLimits({{-60, 0}});
  tick(60);
  EXPECT_NEAR(leaf.rotation(), 60, 2.1);
  EXPECT_NEAR(hinge.angle(), -60, 2.1);
  hinge.setLimits(std::nullopt);
  tick(200);
  EXPECT_NEAR(leaf.rotation(), 90, 3);
}

TEST_F(JointTest, ATouchJointDragsUpToAWallWithLimitedForce) {
  floor();
  wall({800, 0});
  DisplayObject& crate = box({0, 0}, {.fixedRotation = true, .linearDamping = 1});
  TouchJoint finger = TouchJoint::create(crate, {30, 0}, {.dampingRatio = 1}, 12);
  finger.setTarget({330, 0});
  tick(40);
  // The crate is held 30 units right of its centre, so the centre stops at 330 - 30.
  EXPECT_NEAR(crate.x(), 300, 3);
  finger.setTarget({3000, 0});
  tick(40);
  // The wall's face is at 700 and half the crate is 100. The joint goes on pulling with its full
  // 12.
  EXPECT_NEAR(crate.x(), 600 - kSkin, 0.5);
  EXPECT_NEAR(finger.reactionForce().length(), 12, 0.01);
}

// The second world is made while the first one lives, so its bodies lie elsewhere in memory.
TEST(PhysicsReplay, TheSameSeedAndTouchesGiveTheSamePositions) {
  const auto play = [](TestRuntime& world) {
    const auto place = [&](Vec2 position, Vec2 size, BodyType type) -> DisplayObject& {
      auto& object = world.stage.add<DisplayObject>();
      object.setSize(size);
      object.setPosition(position);
      addBody(object, {.type = type});
      return object;
    };
    world.runtime.physics().start();
    place({1000, 1400}, {4000, 200}, BodyType::staticBody);
    for (int i = 0; i < 30; ++i) {
      place({world.runtime.random().between(700, 1300), 1100.f - 130 * i}, {120, 120}, BodyType::dynamicBody);
    }
    DisplayObject& crate = place({200, 1194}, {200, 200}, BodyType::dynamicBody);
    TouchJoint finger;
    crate.onTouch([&](const TouchEvent& event) {
      if (event.phase == TouchPhase::began) {
        world.runtime.input().setFocus(crate, event.id);
        finger = TouchJoint::create(crate, event.position);
      }
      finger.setTarget(event.position);
      return true;
    });
    world.hand.drag({200, 1194}, {1600, 1194}, 3s);
    EXPECT_GT(crate.x(), 1400);

    std::vector<Vec2> positions;
    for (const auto& child : world.stage.children()) positions.push_back(child->position());
    return positions;
  };
  TestRuntime first;
  TestRuntime second;
  // Positions are compared exactly, so an outcome that depended on memory addresses would show.
  EXPECT_EQ(play(first), play(second));
}

TEST_F(JointTest, ADistanceJointIsASpring) {
  DisplayObject& prop = floatingBox({600, 0}, {.linearDamping = 2});
  DistanceJoint tie = DistanceJoint::create(wall({0, 0}), prop, {0, 0}, prop.position(), {0.8f, 1});
  EXPECT_EQ(tie.reactionForce(), Vec2{});
  tick(40);
  EXPECT_NEAR(tie.length(), 600, 0.01);
  tie.setLength(10);
  tick(3);
  // After a tenth of a second the prop has hardly moved: a new length pulls, it does not snap.
  EXPECT_GT(prop.x(), 500);
  EXPECT_LT(tie.reactionForce().x, 0);
  tick(120);
  // The prop ends up inside the wall, so the joined pair does not collide.
  EXPECT_NEAR(prop.x(), 10, 5);
}

TEST_F(JointTest, WeldedBodiesMoveAsOneAndCollideAgainOnceParted) {
  DisplayObject& rack = floatingBox({0, 0}, {.fixedRotation = true});
  DisplayObject& side = floatingBox({150, 0}, {.fixedRotation = true});
  WeldJoint weld = WeldJoint::create(rack, side, side.position(), Spring{100, 1});
  rack.body()->setLinearVelocity({0, 200});
  tick(30);
  // One box was given 200 units a second, which the two equal boxes share, leaving 100 for each.
  EXPECT_NEAR(side.y(), 100, 1);
  EXPECT_NEAR(side.x() - rack.x(), 150, 1);

  // Both are stopped first, so that it is the contact of the overlapping boxes that drives them
  // apart once the weld is gone.
  for (DisplayObject* object : {&rack, &side}) object->body()->setLinearVelocity({});
  tick(2);
  weld.remove();
  tick(15);
  EXPECT_GT(side.x() - rack.x(), 195);
}

}  // namespace
}  // namespace wz
