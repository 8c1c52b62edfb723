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

class RayCollector : public b2RayCastCallback {
 public:
  struct Crossing {
    b2Body* body;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    crossings.push_back({fixture->GetBody(), point, normal, fraction});
    return 1;  // go on to the ray's end
  }

  std::vector<Crossing> crossings;
};

}  // namespace

std::optional<Vec2> reflectRay(Vec2 from, const RayHit& hit) {
  b2Vec2 direction = toMetres(hit.point - from);
  if (direction.Normalize() == 0) return std::nullopt;
  const b2Vec2 normal(hit.normal.x, hit.normal.y);
  direction -= 2 * b2Dot(direction, normal) * normal;
  return Vec2{direction.x, direction.y};
}

Physics::Physics()
    : world_(std::make_unique<b2World>(b2Vec2(0, kGravityMetresPerSecond2))),
      joints_(std::make_unique<JointList>(*world_)),
      collisions_(std::make_unique<CollisionQueue>(*world_)) {}

Physics::~Physics() = default;

std::vector<Body*> Physics::bodies() const {
  std::vector<Body*> bodies;
  for (b2Body* each = world_->GetBodyList(); each; each = each->GetNext()) {
    if (each != &joints_->ground() && !Body::of(*each).released_) bodies.push_back(&Body::of(*each));
  }
  return bodies;
}

void Physics::stop() {
  pause();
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
  collisions_->deliver();
}

std::vector<RayHit> Physics::rayCast(Vec2 from, Vec2 to) const {
  if (b2DistanceSquared(toMetres(from), toMetres(to)) <= 0) return {};
  RayCollector collector;
  world_->RayCast(&collector, toMetres(from), toMetres(to));
  std::ranges::stable_sort(collector.crossings, {}, &RayCollector::Crossing::fraction);

  std::vector<RayHit> hits;
  for (const auto& [body, point, normal, fraction] : collector.crossings) {
    DisplayObject* object = &Body::of(*body).object();
    if (std::ranges::find(hits, object, &RayHit::object) != hits.end()) continue;
    hits.push_back({object, toUnits(point), {normal.x, normal.y}, fraction});
  }
  return hits;
}

int Physics::numBodies() const { return static_cast<int>(bodies().size()); }
int Physics::numJoints() const { return joints_->size(); }

}  // namespace wz
