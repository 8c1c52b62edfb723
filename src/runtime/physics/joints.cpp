/*
 * Makes Box2D joints between display objects' bodies and steers them through weak handles. The
 * create() functions that take objects look up the bodies, fill in a definition in metres and give
 * it to the JointList; the pointer that comes back goes into the handle. Later calls lock that
 * pointer anew through as(), so a joint that has gone shows up as null. Lengths and angles are
 * converted on the way in and out, while forces and torques pass unchanged. Gears come last, since
 * they are built from two live joints.
 */
#include "runtime/physics/joints.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "runtime/display/displayObject.h"
#include "runtime/physics/jointList.h"
#include "runtime/physics/physics.h"
#include "runtime/physics/units.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kDefaultTouchForcePerKg = 1000;

// Makes a joint between two objects' bodies; `describe` fills in the definition.
template <class Handle, class Def>
Handle join(DisplayObject& first, DisplayObject& second, const auto& describe) {
  b2Body* a = JointList::bodyOf(first);
  b2Body* b = JointList::bodyOf(second);
  // Joining an object to itself also gives an empty handle, since Box2D requires two different
  // bodies.
  if (!a || !b || a == b) return {};
  Def def;
  describe(def, a, b);
  // The list is that of the first object's runtime, so both objects must belong to the same one.
  JointList& list = first.runtime().physics().joints();
  return Handle(list, list.add(def));
}

// `scale` turns Box2D's radians or metres into degrees or content units.
std::optional<JointLimits> limitsOf(const auto* joint, float scale) {
  if (!joint || !joint->IsLimitEnabled()) return std::nullopt;
  // With the scale of a hinge, about 57.3, a stored limit of 0.5 radians is answered as about 28.6
  // degrees.
  return JointLimits{joint->GetLowerLimit() * scale, joint->GetUpperLimit() * scale};
}

void limit(auto* joint, std::optional<JointLimits> limits, float scale) {
  if (!joint) return;
  joint->EnableLimit(limits.has_value());
  if (!limits) return;
  // Box2D asserts that the lower limit is not above the upper, so a reversed pair is put in order:
  // {90, -90} becomes -90 to 90.
  const auto [lower, upper] = std::minmax(limits->lower, limits->upper);
  joint->SetLimits(lower / scale, upper / scale);
}

// A joint that has gone arrives as null and fails here too, so couple() needs no check of its own
// for dead handles.
bool canDriveGear(b2Joint* joint) {
  return joint && joint->GetBodyA()->IsEnabled() && joint->GetBodyB()->GetType() == b2_dynamicBody;
}

}  // namespace

void Joint::remove() {
  // A default handle has a null list_, but as() answers null for it first, so the list is not
  // followed.
  if (b2Joint* joint = as<b2Joint>()) list_->remove(*joint);
}

Vec2 Joint::reactionForce() const {
  const b2Joint* joint = as<b2Joint>();
  if (!joint) return {};
  // Before its first step Box2D multiplies a zero impulse by a direction that it has not set yet.
  const b2Vec2 force = joint->GetReactionForce(kTicksPerSecond);
  return force.IsValid() ? Vec2{force.x, force.y} : Vec2{};
}

TouchJoint TouchJoint::create(DisplayObject& object, Vec2 grabPoint, Spring spring, std::optional<float> maxForce) {
  b2Body* body = JointList::bodyOf(object);
  if (!body) return {};
  JointList& list = object.runtime().physics().joints();
  b2MouseJointDef def;
  // A mouse joint pulls only body B; the ground fills the place of body A.
  def.bodyA = &list.ground();
  def.bodyB = body;
  // Box2D fixes the held point of the body where the first target lies, so setTarget() later drags
  // that same point.
  def.target = toMetres(grabPoint);
  // A body of 2 kg gets 2000 newtons by default. The mass is read once, so a later change of mass
  // does not alter the limit.
  def.maxForce = maxForce.value_or(kDefaultTouchForcePerKg * body->GetMass());
  // Stiffness is worked out from the mass, so the same frequency feels alike on light and heavy
  // bodies.
  b2LinearStiffness(def.stiffness, def.damping, spring.frequency, spring.dampingRatio, def.bodyA, def.bodyB);
  return {list, list.add(def)};
}

Vec2 TouchJoint::target() const {
  const auto* joint = as<b2MouseJoint>();
  return joint ? toUnits(joint->GetTarget()) : Vec2{};
}

void TouchJoint::setTarget(Vec2 target) {
  if (auto* joint = as<b2MouseJoint>()) joint->SetTarget(toMetres(target));
}

PivotJoint PivotJoint::create(DisplayObject& first, DisplayObject& second, Vec2 anchor) {
  return join<PivotJoint, b2RevoluteJointDef>(
      first, second, [&](b2RevoluteJointDef& def, b2Body* a, b2Body* b) { def.Initialize(a, b, toMetres(anchor)); });
}

float PivotJoint::angle() const {
  const auto* joint = as<b2RevoluteJoint>();
  return joint ? toDegrees(joint->GetJointAngle()) : 0;
}

std::optional<JointLimits> PivotJoint::limits() const { return limitsOf(as<b2RevoluteJoint>(), toDegrees(1)); }
void PivotJoint::setLimits(std::optional<JointLimits> limits) { limit(as<b2RevoluteJoint>(), limits, toDegrees(1)); }

void PivotJoint::startMotor(float speed, float maxTorque) {
  auto* joint = as<b2RevoluteJoint>();
  if (!joint) return;
  joint->EnableMotor(true);
  joint->SetMaxMotorTorque(maxTorque);
  setMotorSpeed(speed);
}

// This is the speed that was asked for, not the one that the hinge has reached.
float PivotJoint::motorSpeed() const {
  const auto* joint = as<b2RevoluteJoint>();
  return joint ? toDegrees(joint->GetMotorSpeed()) : 0;
}

// Changes the speed alone: a motor that startMotor() has not switched on stays off.
void PivotJoint::setMotorSpeed(float speed) {
  if (auto* joint = as<b2RevoluteJoint>()) joint->SetMotorSpeed(toRadians(speed));
}

PistonJoint PistonJoint::create(DisplayObject& first, DisplayObject& second, Vec2 anchor, Vec2 axis) {
  return join<PistonJoint, b2PrismaticJointDef>(first, second, [&](b2PrismaticJointDef& def, b2Body* a, b2Body* b) {
    // The axis is a direction, so it is not converted to metres, and Box2D normalizes it: {0, 5}
    // slides just like {0, 1}.
    def.Initialize(a, b, toMetres(anchor), {axis.x, axis.y});
  });
}

float PistonJoint::translation() const {
  const auto* joint = as<b2PrismaticJoint>();
  return joint ? joint->GetJointTranslation() * kUnitsPerMetre : 0;
}

std::optional<JointLimits> PistonJoint::limits() const { return limitsOf(as<b2PrismaticJoint>(), kUnitsPerMetre); }
void PistonJoint::setLimits(std::optional<JointLimits> limits) {
  limit(as<b2PrismaticJoint>(), limits, kUnitsPerMetre);
}

WeldJoint WeldJoint::create(DisplayObject& first, DisplayObject& second, Vec2 anchor, std::optional<Spring> spring) {
  return join<WeldJoint, b2WeldJointDef>(first, second, [&](b2WeldJointDef& def, b2Body* a, b2Body* b) {
    def.Initialize(a, b, toMetres(anchor));
    // Without a spring the stiffness stays 0, which Box2D takes as a rigid weld.
    if (spring) b2AngularStiffness(def.stiffness, def.damping, spring->frequency, spring->dampingRatio, a, b);
  });
}

DistanceJoint DistanceJoint::create(DisplayObject& first, DisplayObject& second, Vec2 firstAnchor, Vec2 secondAnchor,
                                    Spring spring) {
  return join<DistanceJoint, b2DistanceJointDef>(first, second, [&](b2DistanceJointDef& def, b2Body* a, b2Body* b) {
    def.Initialize(a, b, toMetres(firstAnchor), toMetres(secondAnchor));
    // Initialize() sets both limits to the length, which would make a rigid rod.
    def.minLength = 0;
    // Box2D applies the spring only while the minimum length is below the maximum.
    def.maxLength = b2_maxFloat;
    b2LinearStiffness(def.stiffness, def.damping, spring.frequency, spring.dampingRatio, a, b);
  });
}

// The rest length of the spring, not the present distance between the anchors.
float DistanceJoint::length() const {
  const auto* joint = as<b2DistanceJoint>();
  return joint ? joint->GetLength() * kUnitsPerMetre : 0;
}

void DistanceJoint::setLength(float length) {
  auto* joint = as<b2DistanceJoint>();
  if (!joint) return;
  joint->SetLength(length / kUnitsPerMetre);
  // SetLength() does not wake the bodies, and a sleeping pair would ignore its new length until
  // something else woke it.
  joint->GetBodyA()->SetAwake(true);
  joint->GetBodyB()->SetAwake(true);
}

GearJoint GearJoint::create(const PivotJoint& first, const PivotJoint& second, float ratio) {
  return couple(first, second, ratio);
}

GearJoint GearJoint::create(const PivotJoint& first, const PistonJoint& second, float ratio) {
  return couple(first, second, ratio);
}

// The public overloads admit only hinges and pistons, the kinds of joint that Box2D can gear.
GearJoint GearJoint::couple(const Joint& first, const Joint& second, float ratio) {
  b2GearJointDef def;
  def.joint1 = first.as<b2Joint>();
  def.joint2 = second.as<b2Joint>();
  // This has to come before the bodies are read, as either joint may be null.
  if (!canDriveGear(def.joint1) || !canDriveGear(def.joint2)) return {};
  def.bodyA = def.joint1->GetBodyB();
  def.bodyB = def.joint2->GetBodyB();
  // Two joints that share their second body would leave the gear with one body at both ends.
  if (def.bodyA == def.bodyB) return {};
  // With a ratio of 2, the second joint turns back 0.5 radians when the first turns 1 radian
  // forward.
  def.ratio = ratio;
  return {*first.list_, first.list_->add(def)};
}

}  // namespace wz
