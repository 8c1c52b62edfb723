#pragma once

#include <memory>
#include <optional>

#include "runtime/core/geometry.h"

class b2Joint;

namespace wz {

class DisplayObject;
class JointList;

// A weak handle, cheap to copy. A joint lives until remove() or until either of its bodies goes; from then on the
// handle is false, its setters do nothing and its getters answer 0. Joined bodies do not collide with each other.
// Anchors are in the coordinates of the objects' positions.
class Joint {
 public:
  Joint() = default;
  Joint(JointList& list, std::weak_ptr<b2Joint> joint) : list_(&list), joint_(std::move(joint)) {}

  explicit operator bool() const { return !joint_.expired(); }
  // The gear joints that rest on this one go first. Harmless the second time.
  void remove();
  // What the joint did to its second body in the last step, in newtons.
  Vec2 reactionForce() const;

 protected:
  template <class Kind>
  Kind* as() const {
    return static_cast<Kind*>(joint_.lock().get());
  }

 private:
  friend class GearJoint;

  JointList* list_ = nullptr;
  std::weak_ptr<b2Joint> joint_;
};

struct Spring {
  float frequency = 5;  // Hz
  float dampingRatio = 0.7f;
};

struct JointLimits {
  float lower = 0;
  float upper = 0;

  bool operator==(const JointLimits&) const = default;
};

// Each create() answers a false handle when an object has no body.

// Draws the point of a body that was grabbed towards a target.
class TouchJoint : public Joint {
 public:
  using Joint::Joint;
  // `maxForce` is in newtons; by default 1000 for each kg of the body.
  static TouchJoint create(DisplayObject& object, Vec2 grabPoint, Spring spring = {},
                           std::optional<float> maxForce = {});

  Vec2 target() const;
  void setTarget(Vec2 target);
};

// A hinge. Its angle is the second body's rotation less the first's, in degrees, and 0 when it is made.
class PivotJoint : public Joint {
 public:
  using Joint::Joint;
  static PivotJoint create(DisplayObject& first, DisplayObject& second, Vec2 anchor);

  float angle() const;
  // Absent: no limits.
  std::optional<JointLimits> limits() const;
  void setLimits(std::optional<JointLimits> limits);

  // Degrees a second and newton metres.
  void startMotor(float speed, float maxTorque);
  float motorSpeed() const;
  void setMotorSpeed(float speed);
};

// Lets the second body slide along an axis of the first. Its translation is in content units, 0 when it is made.
class PistonJoint : public Joint {
 public:
  using Joint::Joint;
  static PistonJoint create(DisplayObject& first, DisplayObject& second, Vec2 anchor, Vec2 axis);

  float translation() const;
  // Absent: no limits.
  std::optional<JointLimits> limits() const;
  void setLimits(std::optional<JointLimits> limits);
};

// Glues two bodies together; with a spring, the angle between them gives a little.
class WeldJoint : public Joint {
 public:
  using Joint::Joint;
  static WeldJoint create(DisplayObject& first, DisplayObject& second, Vec2 anchor, std::optional<Spring> spring = {});
};

// A spring between two anchors, at rest at their distance when it is made.
class DistanceJoint : public Joint {
 public:
  using Joint::Joint;
  static DistanceJoint create(DisplayObject& first, DisplayObject& second, Vec2 firstAnchor, Vec2 secondAnchor,
                              Spring spring);

  float length() const;
  void setLength(float length);
};

// Couples the second bodies of two joints, which must be dynamic: the first joint's angle in radians, plus `ratio`
// times the other's angle in radians or translation in metres, stays constant. It lasts only while both joints exist
// and their first bodies are active.
class GearJoint : public Joint {
 public:
  using Joint::Joint;
  static GearJoint create(const PivotJoint& first, const PivotJoint& second, float ratio);
  static GearJoint create(const PivotJoint& first, const PistonJoint& second, float ratio);

 private:
  static GearJoint couple(const Joint& first, const Joint& second, float ratio);
};

}  // namespace wz
