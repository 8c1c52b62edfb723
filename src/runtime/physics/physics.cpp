/*
 * Owns the Box2D world, advances it tick by tick and answers questions about it. While running,
 * step() moves the world by one fixed tick, carries the new positions over to the display objects
 * and then delivers the collisions. Box2D's own body list is the only record of bodies, so
 * bodies(), numBodies() and stop() all work from it.
 */
#include "runtime/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "runtime/core/time.h"
#include "runtime/physics/body.h"
#include "runtime/physics/collisionQueue.h"
#include "runtime/physics/jointList.h"
#include "runtime/physics/units.h"

namespace wz {
namespace {

constexpr float kGravityMetresPerSecond2 = 9.8f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

std::optional<Vec2> reflectRay(Vec2 from, const RayHit& hit) {
  b2Vec2 direction = toMetres(hit.point - from);
  // A hit at the very start of the ray leaves no direction to reflect.
  if (direction.Normalize() == 0) return std::nullopt;
  const b2Vec2 normal(hit.normal.x, hit.normal.y);
  // Turns round the part along the normal: (0.6, 0.8) against a normal of (0, -1) leaves as (0.6,
  // -0.8).
  direction -= 2 * b2Dot(direction, normal) * normal;
  return Vec2{direction.x, direction.y};
}

// The joint list and the collision queue are built on the world, so it is declared first, which
// also makes it the last to be destroyed.
Physics::Physics()
    : world_(std::make_unique<b2World>(b2Vec2(0, kGravityMetresPerSecond2))),
      joints_(std::make_unique<JointList>(*world_)),
      collisions_(std::make_unique<CollisionQueue>(*world_)) {}

Physics::~Physics() = default;

std::vector<Body*> Physics::bodies() const {
  std::vector<Body*> bodies;
  for (b2Body* each = world_->GetBodyList(); each; each = each->GetNext()) {
    // The ground is the joint list's own and is ruled out before Body::of() is asked about it.
    if (each != &joints_->ground() && !Body::of(*each).released_) bodies.push_back(&Body::of(*each));
  }
  return bodies;
}

void Physics::stop() {
  pause();
  // bodies() answers a separate list, so removing bodies does not upset the loop.
  for (Body* body : bodies()) removeBody(body->object());
}

void Physics::step() {
  if (!running_) return;
  world_->Step(1.f / kTicksPerSecond, kVelocityIterations, kPositionIterations);
  for (b2Body* each = world_->GetBodyList(); each; each = each->GetNext()) {
    if (each->GetType() == b2_staticBody || !each->IsEnabled()) continue;
    Body& body = Body::of(*each);
    body.velocityWritten_ = body.spinWritten_ = false;
    body.moveObject();
  }
  // Comes after the loop, so that collision events find every object already moved.
  collisions_->deliver();
}

std::vector<RayHit> Physics::rayCast(Vec2 from, Vec2 to) const {
  std::vector<RayHit> hits;
  rayCast(from, to, hits);
  return hits;
}

void Physics::rayCast(Vec2 from, Vec2 to, std::vector<RayHit>& hits) const {
  // Keeps the list in order, with the nearest crossing of each body.
  struct Collector : b2RayCastCallback {
    explicit Collector(std::vector<RayHit>& list) : hits(list) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      // Answering 1 leaves the ray at full length. Box2D reports fixtures in no fixed order, hence
      // the sorting here.
      constexpr float kGoOnToTheEnd = 1;
      DisplayObject* object = &Body::of(*fixture->GetBody()).object();
      if (const auto known = std::ranges::find(hits, object, &RayHit::object); known != hits.end()) {
        // A body of several fixtures is reported more than once: after 0.6, a crossing at 0.2
        // replaces it, while one at 0.8 is ignored.
        if (known->fraction <= fraction) return kGoOnToTheEnd;
        hits.erase(known);
      }
      hits.insert(std::ranges::upper_bound(hits, fraction, {}, &RayHit::fraction),
                  {object, toUnits(point), {normal.x, normal.y}, fraction});
      return kGoOnToTheEnd;
    }

    std::vector<RayHit>& hits;
  };

  hits.clear();
  // Box2D asserts that a ray has some length; the caller gets the list already emptied.
  if (b2DistanceSquared(toMetres(from), toMetres(to)) <= 0) return;
  Collector collector(hits);
  world_->RayCast(&collector, toMetres(from), toMetres(to));
}

int Physics::numBodies() const { return static_cast<int>(bodies().size()); }
int Physics::numJoints() const { return joints_->size(); }

}  // namespace wz
