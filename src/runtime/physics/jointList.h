#pragma once

#include <memory>
#include <vector>

class b2Body;
class b2Joint;
class b2World;
struct b2JointDef;

namespace wz {

class DisplayObject;

// Owns the world's joints, so that handles can be weak and no gear joint outlives what it rests on.
class JointList {
 public:
  explicit JointList(b2World& world);

  // The object's body, or null.
  static b2Body* bodyOf(DisplayObject& object);
  // A static body without shape: the other end of every touch joint.
  b2Body& ground() const { return ground_; }
  int size() const { return static_cast<int>(joints_.size()); }

  std::weak_ptr<b2Joint> add(const b2JointDef& def);
  void remove(b2Joint& joint);
  void removeAllOf(b2Body& body);
  // Box2D would go on solving these against a body that is no longer part of the simulation.
  void removeGearsBasedOn(b2Body& body);

 private:
  void removeGearsOn(b2Joint& joint);

  b2World& world_;
  b2Body& ground_;
  std::vector<std::shared_ptr<b2Joint>> joints_;
};

}  // namespace wz
