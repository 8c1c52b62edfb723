/*
 * Ties a display object to a Box2D body and carries changes of place both ways. addBody() attaches
 * the Body, whose constructor creates a bare b2Body, and build() then gives it shapes, type and
 * settings. Writes to the object reach the simulation through onTransformWritten(), and
 * moveObject() brings the simulated place back; both compare with the places last agreed on and
 * convert only what differs. release() cuts the links and switches the body off, while the b2Body
 * itself lasts until the destructor.
 */
#include "runtime/physics/body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "runtime/display/displayObject.h"
#include "runtime/physics/fixtures.h"
#include "runtime/physics/jointList.h"
#include "runtime/physics/physics.h"
#include "runtime/physics/units.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kMassWithoutDensityKg = 1;

}  // namespace

Body& addBody(DisplayObject& object, const BodyDef& def) {
  Body& body = object.attach<Body>(object);
  body.build(def);
  if (object.removed()) removeBody(object);
  return body;
}

void removeBody(DisplayObject& object) { object.detach<Body>(); }

Body::Body(DisplayObject& object)
    : object_(object), physics_(object.runtime().physics()), objectPlace_{object.position(), object.rotation()} {
  b2BodyDef def;
  def.position = toMetres(objectPlace_.position);
  def.angle = toRadians(objectPlace_.angle);
  // Lets of() find the way back from a b2Body. The joint list's ground body carries no such
  // pointer, so of() must not be given it.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_.world_->CreateBody(&def);
  bodyPlace_ = {{def.position.x, def.position.y}, def.angle};
  object_.body_ = this;
  object_.transformListener_ = this;
}

// Box2D deletes the joints still attached to a body along with it, and JointList would then
// destroy them again. release() has to have removed them before.
Body::~Body() { physics_.world_->DestroyBody(body_); }

Body& Body::of(b2Body& body) { return *reinterpret_cast<Body*>(body.GetUserData().pointer); }

// Only switched off for now: a handler that has just removed the object may still hold the body.
void Body::release() {
  object_.body_ = nullptr;
  object_.transformListener_ = nullptr;
  physics_.joints().removeAllOf(*body_);
  setActive(false);
  // Set last, because setActive() does nothing once this is true. From here on the body cannot be
  // switched on again.
  released_ = true;
}

void Body::build(const BodyDef& def) {
  // Saved because the calls below can change them: SetType() clears both when the body turns
  // static, and fixing the rotation clears the spin.
  const b2Vec2 velocity = body_->GetLinearVelocity();
  const float spin = body_->GetAngularVelocity();

  isSensor_ = def.isSensor;
  replaceFixtures(*body_, def, object_.localBounds());
  body_->SetType(def.type == BodyType::staticBody ? b2_staticBody : b2_dynamicBody);
  setFixedRotation(def.fixedRotation);
  // Needed although setFixedRotation() does it too, since that returns early when the flag is
  // unchanged. It must follow SetType(), as a static body is given no mass.
  ensureMass();
  setLinearDamping(def.linearDamping);
  setAngularDamping(def.angularDamping);
  setGravityScale(1);
  setBullet(false);
  setSleepingAllowed(true);

  body_->SetLinearVelocity(velocity);
  body_->SetAngularVelocity(spin);
}

// Box2D makes a dynamic body without mass immovable, and does so again whenever it recomputes the mass.
void Body::ensureMass() {
  if (isStatic() || body_->GetMass() > 0) return;
  // Zero inertia means that impacts and off-centre forces push the body without turning it.
  const b2MassData data{.mass = kMassWithoutDensityKg, .center = b2Vec2_zero, .I = 0};
  body_->SetMassData(&data);
}

// A static body has no sleep of its own, but what rests or hangs on it must notice a change.
void Body::wakeWithNeighbours() {
  body_->SetAwake(true);
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  for (b2JointEdge* edge = body_->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void Body::onTransformWritten() {
  const Place now{object_.position(), object_.rotation()};
  const Place before = std::exchange(objectPlace_, now);
  if (now.position == before.position && now.angle == before.angle) return;

  // Each value is converted on its own: if only x is written, y and the angle keep exactly what
  // the solver left, free of rounding.
  if (now.position.x != before.position.x) bodyPlace_.position.x = now.position.x / kUnitsPerMetre;
  if (now.position.y != before.position.y) bodyPlace_.position.y = now.position.y / kUnitsPerMetre;
  if (now.angle != before.angle) bodyPlace_.angle = toRadians(now.angle);
  body_->SetTransform({bodyPlace_.position.x, bodyPlace_.position.y}, bodyPlace_.angle);
  wakeWithNeighbours();
}

void Body::moveObject() {
  const Place now{{body_->GetPosition().x, body_->GetPosition().y}, body_->GetAngle()};
  const Place before = std::exchange(bodyPlace_, now);
  if (now.position == before.position && now.angle == before.angle) return;

  if (now.position.x != before.position.x) objectPlace_.position.x = now.position.x * kUnitsPerMetre;
  if (now.position.y != before.position.y) objectPlace_.position.y = now.position.y * kUnitsPerMetre;
  if (now.angle != before.angle) objectPlace_.angle = toDegrees(now.angle);
  object_.followBody(objectPlace_.position, objectPlace_.angle);
}

Body::Motion Body::motion() const {
  return {toUnits(body_->GetLinearVelocity()), toDegrees(body_->GetAngularVelocity())};
}

bool Body::isStatic() const { return body_->GetType() == b2_staticBody; }
float Body::mass() const { return body_->GetMass(); }
std::vector<Outline> Body::outlines() const { return outlinesOf(*body_); }

// While a began event is delivered, the old velocity is answered until a new one is written. Say a
// ball came in at 300 and bounced off at -100: a listener first reads 300, and after writing -50
// it reads about -50. The spin has its own flag.
Vec2 Body::linearVelocity() const { return (beforeImpact_ && !velocityWritten_ ? *beforeImpact_ : motion()).velocity; }
float Body::angularVelocity() const { return (beforeImpact_ && !spinWritten_ ? *beforeImpact_ : motion()).spin; }

void Body::setLinearVelocity(Vec2 velocity) {
  velocityWritten_ = true;
  body_->SetLinearVelocity(toMetres(velocity));
}

void Body::setAngularVelocity(float degreesPerSecond) {
  spinWritten_ = true;
  body_->SetAngularVelocity(toRadians(degreesPerSecond));
}

void Body::applyForce(Vec2 force) { body_->ApplyForce({force.x, force.y}, body_->GetPosition(), true); }
void Body::applyForce(Vec2 force, Vec2 at) { body_->ApplyForce({force.x, force.y}, toMetres(at), true); }

bool Body::isActive() const { return body_->IsEnabled(); }

void Body::setActive(bool active) {
  if (released_ || active == isActive()) return;
  if (!active) physics_.joints().removeGearsBasedOn(*body_);
  // Has to come before SetEnabled(): switching off destroys the contacts, and with them the way to
  // the bodies resting here.
  wakeWithNeighbours();
  body_->SetEnabled(active);
}

void Body::setSensor(bool sensor) {
  if (sensor == isSensor_) return;
  isSensor_ = sensor;
  for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->SetSensor(sensor);
  wakeWithNeighbours();
}

std::vector<DisplayObject*> Body::touching() const {
  std::vector<DisplayObject*> found;
  for (const b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    const b2Contact& contact = *edge->contact;
    // Box2D lists a contact as soon as two bounding boxes overlap, so being listed is not yet
    // touching.
    if (!contact.IsTouching() || contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) continue;
    DisplayObject* other = &of(*edge->other).object();
    // There is one contact for each pair of fixtures, so a body resting on two parts of another
    // would otherwise be found twice.
    if (std::ranges::find(found, other) == found.end()) found.push_back(other);
  }
  return found;
}

bool Body::mayMeet(const Body& other) const {
  for (const b2Fixture* own = body_->GetFixtureList(); own; own = own->GetNext()) {
    const b2Filter& mine = own->GetFilterData();
    for (const b2Fixture* theirs = other.body_->GetFixtureList(); theirs; theirs = theirs->GetNext()) {
      const b2Filter& its = theirs->GetFilterData();
      // Category 1 with mask 2 meets category 2 with mask 1. Were the second mask 4, 1 & 4 would
      // be 0 and the pair refused.
      if ((mine.categoryBits & its.maskBits) && (its.categoryBits & mine.maskBits)) return true;
    }
  }
  return false;
}

float Body::friction() const {
  const b2Fixture* fixture = body_->GetFixtureList();
  return fixture ? fixture->GetFriction() : 0;
}

void Body::setFriction(float friction) {
  for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
    fixture->SetFriction(friction);
  // A contact keeps the mixed friction it was created with until it is reset.
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->contact->ResetFriction();
}

bool Body::isFixedRotation() const { return body_->IsFixedRotation(); }

void Body::setFixedRotation(bool fixed) {
  if (fixed == isFixedRotation()) return;
  body_->SetFixedRotation(fixed);
  // SetFixedRotation() recomputes the mass, which takes the substitute mass away again.
  ensureMass();
  body_->SetAwake(true);
}

void Body::setBullet(bool bullet) { body_->SetBullet(bullet); }
bool Body::isAwake() const { return body_->IsAwake(); }
void Body::wake() { body_->SetAwake(true); }

void Body::setSleepingAllowed(bool allowed) { body_->SetSleepingAllowed(allowed); }

float Body::gravityScale() const { return body_->GetGravityScale(); }

void Body::setGravityScale(float scale) {
  body_->SetGravityScale(scale);
  body_->SetAwake(true);
}

float Body::linearDamping() const { return body_->GetLinearDamping(); }
void Body::setLinearDamping(float damping) { body_->SetLinearDamping(damping); }
float Body::angularDamping() const { return body_->GetAngularDamping(); }
void Body::setAngularDamping(float damping) { body_->SetAngularDamping(damping); }

}  // namespace wz
