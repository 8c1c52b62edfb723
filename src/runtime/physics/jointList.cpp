/*
 * Creates and destroys the joints of a Box2D world. add() ties each joint to a shared pointer
 * whose deleter destroys it, so a joint ends when remove() erases its entry and no one else holds
 * it, and weak handles then expire. The other removals go through remove(), which takes off the
 * gears resting on a joint before the joint itself.
 */
#include "runtime/physics/jointList.h"

#include <box2d/box2d.h>

#include "runtime/display/displayObject.h"
#include "runtime/physics/body.h"

namespace wz {
namespace {

b2Body& createGround(b2World& world) {
  const b2BodyDef def;
  return *world.CreateBody(&def);
}

b2Joint* findGearOn(b2Joint& joint) {
  // Box2D links a gear to the second body of each joint it rests on, so the list of body B is
  // enough.
  for (b2JointEdge* edge = joint.GetBodyB()->GetJointList(); edge; edge = edge->next) {
    if (edge->joint->GetType() != e_gearJoint) continue;
    auto* gear = static_cast<b2GearJoint*>(edge->joint);
    if (gear->GetJoint1() == &joint || gear->GetJoint2() == &joint) return gear;
  }
  return nullptr;
}

// Box2D would not let two bodies collide again after their joint has gone until one of them has moved some way.
void lookForContacts(b2Body& body) {
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

}  // namespace

JointList::JointList(b2World& world) : world_(world), ground_(createGround(world)) {}

b2Body* JointList::bodyOf(DisplayObject& object) { return object.body() ? object.body()->body_ : nullptr; }

std::weak_ptr<b2Joint> JointList::add(const b2JointDef& def) {
  def.bodyA->SetAwake(true);
  def.bodyB->SetAwake(true);
  return joints_.emplace_back(world_.CreateJoint(&def), [this](b2Joint* joint) { world_.DestroyJoint(joint); });
}

void JointList::remove(b2Joint& joint) {
  removeGearsOn(joint);
  // Must precede the erasure, after which the joint can no longer be asked for its body.
  lookForContacts(*joint.GetBodyB());
  std::erase_if(joints_, [&](const auto& owned) { return owned.get() == &joint; });
}

void JointList::removeAllOf(b2Body& body) {
  while (const b2JointEdge* edge = body.GetJointList()) remove(*edge->joint);
}

void JointList::removeGearsBasedOn(b2Body& body) {
  // Gathered first, because removing a gear changes the list being walked.
  std::vector<b2Joint*> bases;
  for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
    if (edge->joint->GetBodyA() == &body && edge->joint->GetType() != e_gearJoint) bases.push_back(edge->joint);
  }
  for (b2Joint* base : bases) removeGearsOn(*base);
}

void JointList::removeGearsOn(b2Joint& joint) {
  while (b2Joint* gear = findGearOn(joint)) remove(*gear);
}

}  // namespace wz
