/*
 * Checks bodies, collisions and ray casts in the units that display objects use, with y growing
 * downwards. Each test places objects through the shared fixture, advances the world with tick(),
 * thirty to the second, and reads the results back from the objects or their bodies. Many expected
 * values are worked out from 380 units to the metre, so a change to that scale or to the tick
 * length alters them. Several tests change the world from inside a collision listener, where the
 * order of calls matters most.
 */
#include <algorithm>
#include <cmath>

#include "physicsFixture.h"
#include "runtime/physics/collision.h"
#include "runtime/physics/drawMode.h"
#include "runtime/physics/joints.h"

namespace wz {
namespace {

using BodyTest = PhysicsTest;
using CollisionTest = PhysicsTest;
using RayTest = PhysicsTest;

// With 380 units to the metre this is 3724, so a falling body gains about 124 units a second in
// each tick.
constexpr float kGravity = 9.8f * 380;  // units a second, each second

TEST_F(BodyTest, FallsByItsOwnCoordinatesWhateverItsParent) {
  auto& parent = stage.add<Group>();
  parent.setPosition(500, 500);
  parent.setScale(3);
  DisplayObject& crate = box({10, -1000});
  crate.setScale(0.5f);
  floor();
  tick(3);
  // The crate changes parents in mid-fall. Its speed has to match six unbroken ticks of gravity,
  // 744.8, neither reset nor multiplied by the parent's scale of 3.
  parent.insert(crate);
  tick(3);
  EXPECT_NEAR(crate.body()->linearVelocity().y, kGravity * 6 / 30, 0.1);

  physics.pause();
  const float y = crate.y();
  tick(5);
  EXPECT_EQ(crate.y(), y);

  physics.start();
  tick(60);
  // Still the 10 it was given: the parent's offset of 500 has no part in the physics.
  EXPECT_NEAR(crate.x(), 10, 1);
  EXPECT_NEAR(crate.y(), -kSkin, 0.5);
}

TEST_F(BodyTest, WritingThePlaceMovesItAndKeepsItsVelocity) {
  DisplayObject& crate = floatingBox({0, 0}, {.fixedRotation = true});
  crate.body()->setLinearVelocity({300, 0});
  crate.setPosition(1000, 333.3f);
  // Four ticks at 300 units a second add 40 to x, hence 1040 below. The angle 810 must read back
  // as written, not wrapped round to 90.
  for (const float rotation : {90.f, 270.f, 37.7f, 810.f}) {
    crate.setRotation(rotation);
    tick();
    EXPECT_EQ(crate.rotation(), rotation);
  }
  EXPECT_NEAR(crate.x(), 1040, 0.01);
  EXPECT_EQ(crate.y(), 333.3f);
}

TEST_F(BodyTest, ASleeperWakesWhenWhatHoldsItChanges) {
  // Each change takes away the crate's support, its contact or its weight. A body left asleep
  // would ignore that and hang in the air.
  const std::function<void(DisplayObject&, DisplayObject&)> changes[] = {
      [](auto&, auto& ground) { ground.setY(5000); },
      [](auto&, auto& ground) { ground.remove(); },
      [](auto&, auto& ground) { ground.body()->setSensor(true); },
      [](auto&, auto& ground) { ground.body()->setActive(false); },
      [](auto&, auto& ground) {
        // A mask of 0 matches no category, so the new ground body no longer holds the crate.
        addBody(ground, {.type = BodyType::staticBody, .parts = {{.filter = {1, 0}}}});
      },
      [](auto& crate, auto&) { crate.body()->setSensor(true); },
      [](auto& crate, auto&) { crate.body()->setGravityScale(-1); },
      [](auto& crate, auto&) { crate.setX(9000); },
  };
  for (const auto& change : changes) {
    DisplayObject& crate = box({0, 0});
    DisplayObject& ground = floor();
    tick(40);
    // A crate that was still awake would fall anyway, and the check below would prove nothing
    // about waking.
    ASSERT_FALSE(crate.body()->isAwake());
    change(crate, ground);
    tick(10);
    // Ten ticks of free fall cover about 200 units. The distance is taken without its sign because
    // reversed gravity lifts the crate.
    EXPECT_GT(std::abs(crate.y()), 100) << "change " << &change - changes;
    stage.removeChildren();
  }
}

TEST_F(BodyTest, WithoutDensityItWeighsAKiloAndIsPushed) {
  DisplayObject& cage = floatingBox({300, 0}, {.parts = {{.density = 0}}});
  cage.body()->setFixedRotation(true);
  // Read after the rotation is fixed, so the stand-by mass of 1 has to survive that change as
  // well.
  EXPECT_EQ(cage.body()->mass(), 1);

  floatingBox({0, 0}, {.fixedRotation = true}).body()->setLinearVelocity({600, 0});
  tick(30);
  EXPECT_GT(cage.x(), 380);
}

TEST_F(BodyTest, AForceLastsOneStep) {
  Body& body = *floatingBox({0, 0}, {.parts = {{.density = 0}}}).body();
  body.applyForce({0, -3});
  tick(5);
  // A force of 3 on a mass of 1 for one tick gives 0.1 metres a second, or 38 units. Were it to
  // last for all five ticks, the speed would be 190.
  EXPECT_NEAR(body.linearVelocity().y, -3.f / 30 * 380, 0.01);
}

TEST_F(BodyTest, ARebuildKeepsMotionActiveFlagAndJoints) {
  DisplayObject& crate = floatingBox({0, 0});
  DisplayObject& post = wall({0, 0});
  const PivotJoint pivot = PivotJoint::create(post, crate, {0, 0});
  crate.body()->setLinearVelocity({50, 60});
  crate.body()->setAngularVelocity(90);
  crate.body()->setActive(false);

  // The new outline is one metre square, so a mass of 1 shows that the shape was replaced while
  // the motion was carried over. The post is rebuilt too, because the joint depends on both of its
  // bodies.
  const Body& body = addBody(crate, {.parts = {{.shape = Outline{{0, 0}, {380, 0}, {380, 380}, {0, 380}}}}});
  addBody(post, {.type = BodyType::staticBody});
  EXPECT_NEAR(body.mass(), 1, 1e-4);
  EXPECT_NEAR((body.linearVelocity() - Vec2{50, 60}).length(), 0, 1e-3);
  EXPECT_NEAR(body.angularVelocity(), 90, 1e-3);
  EXPECT_FALSE(body.isActive());
  EXPECT_TRUE(pivot);
}

TEST_F(BodyTest, AnyConvexOutlineIsSafe) {
  Outline manyCorners;
  for (int i = 0; i < 24; ++i) manyCorners.push_back(Vec2{std::cos(i * kPi / 12), std::sin(i * kPi / 12)} * 380);
  // Masses are areas in square metres: legs of 760 units are 2 metres, which makes a triangle of
  // 2. The next two rows reverse the winding, then add a corner on a straight edge and a repeated
  // first point. The last three enclose little or no area and fall back to a mass of 1.
  const std::pair<Outline, float> massOf[] = {
      {{{0, 0}, {760, 0}, {0, 760}}, 2},
      {{{0, 0}, {-760, 0}, {0, 760}}, 2},
      {{{0, 0}, {380, 0}, {760, 0}, {0, 760}, {0, 0}}, 2},
      {manyCorners, 12 * std::sin(kPi / 12)},
      {{{0, 0}, {100, 0}, {200, 0}}, 1},
      {{{0, 0}, {0.1f, 0}, {0, 0.1f}}, 1},
      {{}, 1},
  };
  for (const auto& [outline, mass] : massOf) {
    EXPECT_NEAR(box({0, 0}, {.parts = {{.shape = outline}}}).body()->mass(), mass, 1e-3);
  }
}

TEST_F(BodyTest, StopRemovesAllBodiesAndJoints) {
  DisplayObject& crate = box({0, 0});
  const Joint joint = PivotJoint::create(floor(), crate, {0, 0});
  physics.stop();
  EXPECT_EQ(crate.body(), nullptr);
  EXPECT_FALSE(joint);
  EXPECT_EQ(physics.numBodies(), 0);
}

TEST_F(BodyTest, TheHybridDrawModeOutlinesBodiesWhereTheyAreSeen) {
  setDrawMode(runtime, DrawMode::hybrid);
  auto& camera = stage.add<Group>();
  camera.setX(1000);
  camera.insert(wall({100, 300}, {200, 40}));
  tick(2);
  // The overlay is looked up as the topmost child of the stage, so nothing may be added to the
  // stage between the ticks and this line.
  const Ref<DisplayObject> overlay = stage.child(stage.numChildren() - 1);
  const Bounds drawn = overlay->contentBounds();
  // The wall's own x of 100 plus the camera's 1000: the outline follows the parent, although the
  // physics does not.
  EXPECT_NEAR((drawn.centre() - Vec2{1100, 300}).length(), 0, 0.01);
  EXPECT_NEAR((drawn.size() - Vec2{200, 40}).length(), 0, 0.01);

  setDrawMode(runtime, DrawMode::normal);
  tick();
  EXPECT_FALSE(overlay);
}

TEST_F(CollisionTest, AListenerSeesTheSpeedBeforeTheImpactAndBreaksAJoint) {
  DisplayObject& plank = box({0, 120}, {}, {200, 40});
  PivotJoint hinges[] = {PivotJoint::create(plank, wall({-400, 120}), {-100, 120}),
                         PivotJoint::create(plank, wall({400, 120}), {100, 120})};
  DisplayObject& crate = box({0, -440});
  float speedSeen = 0;
  setCollisionListener(plank, [&](const CollisionEvent& event) {
    // Other contacts, such as those with the walls, must not set speedSeen, since the loop below
    // stops as soon as it is not 0.
    if (event.phase != CollisionPhase::began || &event.other != &crate) return;
    speedSeen = crate.body()->linearVelocity().y;
    for (PivotJoint& hinge : hinges) hinge.remove();
  });

  float speedBefore = 0;
  for (int i = 0; i < 60 && speedSeen == 0; ++i) {
    speedBefore = crate.body()->linearVelocity().y;
    tick();
  }
  EXPECT_GT(speedSeen, 1700);
  // The listener gets the speed from before the tick that brought the impact, not one already
  // slowed by the plank.
  EXPECT_FLOAT_EQ(speedSeen, speedBefore);
  EXPECT_LT(crate.body()->linearVelocity().y, speedSeen / 2);
  EXPECT_EQ(physics.numJoints(), 0);
  tick(20);
  EXPECT_GT(plank.y(), 500);
}

TEST_F(CollisionTest, AVelocityWrittenInAListenerIsReadBackAndHolds) {
  floor();
  DisplayObject& crate = box({0, -440});
  std::vector<float> seen;
  setCollisionListener(crate, [&](const CollisionEvent& event) {
    seen.push_back(event.target.body()->linearVelocity().y);
    event.target.body()->setLinearVelocity({0, -380});
    seen.push_back(event.target.body()->linearVelocity().y);
  });
  for (int i = 0; i < 60 && seen.empty(); ++i) tick();
  // Two entries mean exactly one call: one speed read before the write and one after it.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[0], 1700);
  EXPECT_EQ(seen[1], -380);
  // The tick that called the listener has finished by now, and neither its impact nor its gravity
  // may have altered the written speed.
  EXPECT_EQ(crate.body()->linearVelocity().y, -380);
}

TEST_F(CollisionTest, SensorsReportEachPartAndFiltersSilence) {
  const Outline upper{{-50, -20}, {50, -20}, {0, 0}};
  const Outline lower{{-50, 700}, {50, 700}, {0, 720}};
  DisplayObject& sensor = wall({0, 200});
  std::vector<std::pair<CollisionPhase, int>> heard;
  setCollisionListener(sensor, [&](const CollisionEvent& event) { heard.emplace_back(event.phase, event.targetPart); });
  // Replacing the body after the listener was set shows that the listener belongs to the object.
  // The lower outline comes first on purpose, so that part numbers differ from the order in which
  // a falling crate meets them.
  addBody(sensor, {.type = BodyType::staticBody, .parts = {{.shape = lower}, {.shape = upper}}, .isSensor = true});
  box({0, 0}, {.parts = {{.filter = {.categoryBits = 2}}}});
  box({0, 0}, {.parts = {{.filter = {.categoryBits = 4, .maskBits = 4}}}});
  tick(40);
  using enum CollisionPhase;
  // The first crate passes part 1 and then part 0. The second has a mask that admits only category
  // 4 and adds nothing to the list.
  EXPECT_EQ(heard, (decltype(heard){{began, 1}, {ended, 1}, {began, 0}, {ended, 0}}));
}

TEST_F(CollisionTest, AListenerMayRemoveAnything) {
  auto& level = stage.add<Group>();
  int calls = 0;
  for (DisplayObject* object : {&floor(), &box({-300, -10}), &box({300, -10})}) {
    level.insert(*object);
    setCollisionListener(*object, [&](const CollisionEvent& event) {
      // This reference is used after the level is gone, so a removed body has to stay valid until
      // the listener returns.
      Body& body = *event.target.body();
      level.remove();
      body.setActive(true);
      addBody(event.other);
      ++calls;
      EXPECT_EQ(physics.numBodies(), 0);
      EXPECT_TRUE(physics.rayCast({-3000, 200}, {3000, 200}).empty());
    });
  }
  tick(20);
  // The first call removes all three objects, so contacts still waiting in the same tick must not
  // be reported.
  EXPECT_EQ(calls, 1);
}

TEST_F(RayTest, HitsComeNearestFirstOncePerBody) {
  const DisplayObject& far = wall({1500, 0});
  // Two parts lie on the ray but count as one hit, at the nearer edge: 400, not the circle's 450.
  const DisplayObject& sensor = box({500, 0}, {.parts = {{}, {.shape = CircleShape{50}}}, .isSensor = true});
  const DisplayObject& filtered = box({1000, 0}, {.parts = {{.filter = {0, 0}}}});
  wall({750, 0}).body()->setActive(false);
  // The ray starts inside this wall, which therefore gives no hit.
  wall({0, 0});

  const std::vector<RayHit> hits = physics.rayCast({0, 0}, {2000, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object, &sensor);
  EXPECT_NEAR(hits[0].point.x, 400, 0.01);
  // A filter that matches nothing silences collisions but does not hide a body from rays.
  EXPECT_EQ(hits[1].object, &filtered);
  EXPECT_EQ(hits[2].object, &far);
  EXPECT_TRUE(physics.rayCast({5, 5}, {5, 5}).empty());
}

TEST_F(RayTest, AReflectedRayLeavesItsPlate) {
  // Near 60000 neighbouring floats are about 0.004 apart, so a hit point can be rounded to the
  // wrong side of the plate's face.
  const Vec2 farIntoAChapter{60000, 9000};
  wall(farIntoAChapter, {188, 12}).setRotation(45);
  // At 45 degrees the plate reaches about 66 units to either side, so each of these rays strikes
  // it.
  for (float offset = -60; offset <= 60; offset += 0.7f) {
    const Vec2 sun = farIntoAChapter + Vec2{offset, -800};
    const std::vector<RayHit> hits = physics.rayCast(sun, sun + Vec2{0, 2560});
    ASSERT_EQ(hits.size(), 1u);
    const Vec2 direction = reflectRay(sun, hits[0]).value();
    EXPECT_NEAR((direction - Vec2{1, 0}).length(), 0, 1e-3);
    // The second ray starts at the hit point itself and must not strike the plate it has just
    // left.
    EXPECT_TRUE(physics.rayCast(hits[0].point, hits[0].point + direction * 2560).empty()) << offset;
  }
}

}  // namespace
}  // namespace wz
