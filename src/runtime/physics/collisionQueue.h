#pragma once

#include <memory>
#include <vector>

#include "runtime/core/ref.h"
#include "runtime/physics/body.h"
#include "runtime/physics/collision.h"

class b2Contact;
class b2ContactListener;
class b2Fixture;
class b2World;

namespace wz {

// Box2D reports contacts in mid-step, when nothing may be changed. This keeps them until the step is over.
class CollisionQueue {
 public:
  explicit CollisionQueue(b2World& world);
  ~CollisionQueue();

  void deliver();

 private:
  class Recorder;

  struct Side {
    Ref<DisplayObject> object;
    int part = 0;
    Body::Motion motion;
  };

  struct Collision {
    CollisionPhase phase;
    Side a;
    Side b;
  };

  static Side sideOf(b2Fixture& fixture);
  static void showMotion(const Side& side, bool beforeImpact);
  static void notify(CollisionPhase phase, const Side& target, const Side& other);
  void record(b2Contact& contact, CollisionPhase phase);

  std::unique_ptr<b2ContactListener> recorder_;
  std::vector<Collision> pending_;
};

}  // namespace wz
