/*
 * Turns a request into a physics body and keeps the settings on the object, so that a later
 * request need name just what changes. addPhBody merges the request into the attached PhBodyState
 * first, then picks the parts from that state and hands them to addBody. restoreStaticPhBody
 * builds from the same state, so it depends on an earlier addPhBody.
 */
#include "foundation/common/phBody.h"

#include <utility>

#include "runtime/display/displayObject.h"

namespace wz {
namespace {

constexpr float kLinearDamping = 1;
constexpr float kAngularDamping = 0.1f;

template <class T>
void take(T& stored, const std::optional<T>& given) {
  if (given) stored = *given;
}

template <class Source>
void takeMaterial(PhBodyState& state, const Source& source) {
  take(state.density, source.density);
  take(state.friction, source.friction);
  take(state.bounce, source.bounce);
}

void takeSettings(PhBodyState& state, const PhBodyRequest& request) {
  takeMaterial(state, request);
  // A common scale wins over the single axes: scale 2 with xScale 3 gives 2 both ways.
  take(state.physicsScX, request.scale ? request.scale : request.xScale);
  take(state.physicsScY, request.scale ? request.scale : request.yScale);
  take(state.filter, request.filter);
  take(state.sensor, request.isSensor);
  take(state.fixRot, request.fixRot);
  take(state.fixRotTouched, request.fixRotTouched);
}

BodyPart partOf(const PhBodyState& state, BodyShape shape) {
  return {std::move(shape), state.density, state.friction, state.bounce, state.filter};
}

std::vector<BodyPart> partsOfBodyData(const PhBodyState& state) {
  std::vector<BodyPart> parts;
  // Works on a copy of each shape. Scaling the stored outlines in place would apply the scale
  // again at the next rebuild.
  for (auto [outline, friction, filter] : state.bodyData->shapes) {
    for (Vec2& corner : outline) corner = {corner.x * state.physicsScX, corner.y * state.physicsScY};
    BodyPart& part = parts.emplace_back(partOf(state, std::move(outline)));
    take(part.friction, friction);
    take(part.filter, filter);
  }
  return parts;
}

// A new shape is stored beside the other kinds; a request without one goes back to the first kind stored.
std::vector<BodyPart> chooseParts(PhBodyState& state, const PhBodyRequest& request) {
  if (request.bodyData) {
    state.bodyData = request.bodyData;
  } else if (request.bodyShape) {
    state.bodyShape = request.bodyShape;
    return {partOf(state, *state.bodyShape)};
  } else if (request.bodyRadius) {
    state.bodyRadius = request.bodyRadius;
    return {partOf(state, CircleShape{*state.bodyRadius})};
  }
  if (state.bodyData) return partsOfBodyData(state);
  if (!state.bodyShape && state.bodyRadius) return {partOf(state, CircleShape{*state.bodyRadius})};
  return {partOf(state, state.bodyShape.value_or(BoundsShape{}))};
}

}  // namespace

Body& addPhBody(const PhBodyRequest& request) {
  DisplayObject& obj = request.obj;
  const Body* old = obj.body();
  // State left over from a removed body is dropped, so that the new body starts from the defaults.
  // While a body exists, absent fields keep their stored values.
  if (!old) obj.detach<PhBodyState>();
  auto& state = obj.attach<PhBodyState>();
  takeSettings(state, request);
  // Has to follow takeSettings, so that the data's material overwrites the request's. A rebuild
  // skips this.
  if (!old && request.bodyData) takeMaterial(state, *request.bodyData);

  // The old body's damping is read while the arguments are built, before addBody replaces that
  // body.
  return addBody(obj, {.type = request.isStatic ? BodyType::staticBody : BodyType::dynamicBody,
                       .parts = chooseParts(state, request),
                       .isSensor = state.sensor,
                       .fixedRotation = state.fixRot,
                       .linearDamping = request.linDamp.value_or(old ? old->linearDamping() : kLinearDamping),
                       .angularDamping = request.angDamp.value_or(old ? old->angularDamping() : kAngularDamping)});
}

// The empty request makes chooseParts fall back on the stored shape, with its scale, material and
// filter.
void restoreStaticPhBody(DisplayObject& obj) {
  auto* state = obj.find<PhBodyState>();
  if (!state || obj.body()) return;
  addBody(obj, {.type = BodyType::staticBody, .parts = chooseParts(*state, {.obj = obj}), .isSensor = state->sensor});
}

}  // namespace wz
