#pragma once

#include <optional>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/display/attachment.h"
#include "runtime/physics/bodyDef.h"

class b2Body;

namespace wz {

class Body;
class DisplayObject;
class Physics;

// Gives the object a body, which `object.body()` answers until removeBody() or the object's removal. An object that
// has one gets it rebuilt: it keeps its velocity, spin, active flag and joints, and all else starts afresh.
Body& addBody(DisplayObject& object, const BodyDef& def = {});
// Its joints go with it. Harmless without a body.
void removeBody(DisplayObject& object);

// A rigid body at its object's own x, y and rotation, whatever the ancestors and the scale. The simulation writes
// those, and writing them moves the body. Velocities are in content units and degrees a second; forces in newtons.
class Body : public Attachment, private TransformListener {
 public:
  explicit Body(DisplayObject& object);
  ~Body() override;

  DisplayObject& object() const { return object_; }
  bool isStatic() const;
  // In kg. A dynamic body without density weighs 1.
  float mass() const;
  // The shapes as the simulation has them, in the object's own coordinates; a circle comes as a polygon.
  std::vector<Outline> outlines() const;

  // Inside a collision listener, the two bodies that met answer their velocities from before the impact.
  Vec2 linearVelocity() const;
  float angularVelocity() const;
  void setLinearVelocity(Vec2 velocity);
  void setAngularVelocity(float degreesPerSecond);

  // A force lasts one step. It acts at the object's position, or at a point given in the same coordinates.
  void applyForce(Vec2 force);
  void applyForce(Vec2 force, Vec2 at);

  // The objects whose bodies touch it now, sensors left out.
  std::vector<DisplayObject*> touching() const;
  // Whether the two can meet at all: some part of each admits the other's category.
  bool mayMeet(const Body& other) const;

  // An inactive body keeps its state but neither moves, nor collides, nor stops rays.
  bool isActive() const;
  void setActive(bool active);
  // A sensor reports collisions but pushes nothing.
  bool isSensor() const { return isSensor_; }
  void setSensor(bool sensor);
  // Of its first fixture; setting it sets every fixture's, and the touches it already has feel it at once.
  float friction() const;
  void setFriction(float friction);
  bool isFixedRotation() const;
  void setFixedRotation(bool fixed);
  // A bullet does not tunnel through other dynamic bodies.
  void setBullet(bool bullet);
  bool isAwake() const;
  // A sleeping body is not moved by gravity until something touches it.
  void wake();
  void setSleepingAllowed(bool allowed);

  float gravityScale() const;
  void setGravityScale(float scale);
  float linearDamping() const;
  void setLinearDamping(float damping);
  float angularDamping() const;
  void setAngularDamping(float damping);

 private:
  friend class Physics;
  friend class CollisionQueue;
  friend class JointList;
  friend Body& addBody(DisplayObject& object, const BodyDef& def);

  struct Place {
    Vec2 position;
    float angle = 0;
  };

  struct Motion {
    Vec2 velocity;
    float spin = 0;
  };

  static Body& of(b2Body& body);

  void release() override;
  void onTransformWritten() override;
  void build(const BodyDef& def);
  void ensureMass();
  void wakeWithNeighbours();
  void moveObject();
  Motion motion() const;

  DisplayObject& object_;
  Physics& physics_;
  b2Body* body_ = nullptr;
  bool isSensor_ = false;
  bool released_ = false;

  // Where both sides stood when they last agreed. Only what has changed since is converted, so that a rotation
  // written as 90 still reads exactly 90 after a step.
  Place objectPlace_;
  Place bodyPlace_;

  std::optional<Motion> beforeImpact_;
  bool velocityWritten_ = false;  // since the last step
  bool spinWritten_ = false;
};

}  // namespace wz
