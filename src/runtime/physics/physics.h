#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/geometry.h"

class b2World;

namespace wz {

class Body;
class CollisionQueue;
class DisplayObject;
class JointList;

struct RayHit {
  DisplayObject* object = nullptr;  // good until the end of the tick
  Vec2 point = {};
  Vec2 normal = {};    // of the surface, a unit vector
  float fraction = 0;  // of the way from the ray's start to its end
};

// The direction, as a unit vector, in which a ray that came from `from` leaves the surface it hit.
std::optional<Vec2> reflectRay(Vec2 from, const RayHit& hit);

// The world of all bodies (body.h), joints (joints.h) and collisions (collision.h): 380 content units to the metre,
// with the Earth's gravity. Bodies can be made at any time, but nothing moves before start().
class Physics {
 public:
  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void start() { running_ = true; }
  void pause() { running_ = false; }
  // Pauses, and removes every body and joint.
  void stop();
  bool isRunning() const { return running_; }

  // One tick of motion, then its collision events.
  void step();

  // Every active body that the ray enters, once each and nearest first. Sensors count, filters do not; a body that
  // the ray starts in, or leaves the surface of, is not hit.
  std::vector<RayHit> rayCast(Vec2 from, Vec2 to) const;
  // The same into a list that the caller keeps, for rays that are cast every tick.
  void rayCast(Vec2 from, Vec2 to, std::vector<RayHit>& hits) const;

  std::vector<Body*> bodies() const;
  int numBodies() const;
  int numJoints() const;
  JointList& joints() { return *joints_; }

 private:
  friend class Body;

  std::unique_ptr<b2World> world_;
  std::unique_ptr<JointList> joints_;
  std::unique_ptr<CollisionQueue> collisions_;
  bool running_ = false;
};

}  // namespace wz
