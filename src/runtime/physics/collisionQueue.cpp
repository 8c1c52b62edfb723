#include "runtime/physics/collisionQueue.h"

#include <box2d/box2d.h>

#include <utility>

#include "runtime/display/displayObject.h"
#include "runtime/physics/fixtures.h"

namespace wz {
namespace {

struct CollisionSubscription : Attachment {
  explicit CollisionSubscription(CollisionListener callback)
      : listener(std::make_shared<CollisionListener>(std::move(callback))) {}

  std::shared_ptr<CollisionListener> listener;  // shared with a call in progress, which may clear it
};

}  // namespace

void setCollisionListener(DisplayObject& object, CollisionListener listener) {
  clearCollisionListener(object);
  if (listener) object.attach<CollisionSubscription>(std::move(listener));
}

void clearCollisionListener(DisplayObject& object) { object.detach<CollisionSubscription>(); }

class CollisionQueue::Recorder : public b2ContactListener {
 public:
  explicit Recorder(CollisionQueue& queue) : queue_(queue) {}

  void BeginContact(b2Contact* contact) override { queue_.record(*contact, CollisionPhase::began); }
  void EndContact(b2Contact* contact) override { queue_.record(*contact, CollisionPhase::ended); }

 private:
  CollisionQueue& queue_;
};

CollisionQueue::CollisionQueue(b2World& world) : recorder_(std::make_unique<Recorder>(*this)) {
  world.SetContactListener(recorder_.get());
}

CollisionQueue::~CollisionQueue() = default;

CollisionQueue::Side CollisionQueue::sideOf(b2Fixture& fixture) {
  const Body& body = Body::of(*fixture.GetBody());
  return {&body.object(), partIndexOf(fixture), body.motion()};
}

// A contact begins before the solver has seen it, so the motion noted here is the one from before the impact.
void CollisionQueue::record(b2Contact& contact, CollisionPhase phase) {
  pending_.push_back({phase, sideOf(*contact.GetFixtureA()), sideOf(*contact.GetFixtureB())});
}

void CollisionQueue::showMotion(const Side& side, bool beforeImpact) {
  Body* body = side.object ? side.object->body() : nullptr;
  if (body) body->beforeImpact_ = beforeImpact ? std::optional(side.motion) : std::nullopt;
}

void CollisionQueue::notify(CollisionPhase phase, const Side& target, const Side& other) {
  if (!target.object || !other.object) return;
  const auto* subscription = target.object->find<CollisionSubscription>();
  if (!subscription) return;
  const std::shared_ptr<CollisionListener> listener = subscription->listener;
  (*listener)({*target.object, *other.object, phase, target.part, other.part});
}

// Contacts that a listener ends, by removing or switching off a body, are reported after the next step.
void CollisionQueue::deliver() {
  for (const auto& [phase, a, b] : std::exchange(pending_, {})) {
    for (const Side* side : {&a, &b}) showMotion(*side, phase == CollisionPhase::began);
    notify(phase, a, b);
    notify(phase, b, a);
    for (const Side* side : {&a, &b}) showMotion(*side, false);
  }
}

}  // namespace wz
