/*
 * Turns touch events into dragging, either by a joint that pulls a physics body or by setting the
 * position directly. Both ways keep their progress in the `DragState` attached to the touched
 * object and call its owner's hooks. A began event takes the input focus and notes the starting
 * offsets, later events of the same finger move the object, and the final one drops the focus.
 * `forceStopTouch` ends a drag from outside.
 */
#include "foundation/common/drag.h"

#include <algorithm>

#include "foundation/common/displayTree.h"
#include "foundation/common/numbers.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitions.h"
#include "runtime/display/group.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kGrabTurnTime = 250ms;
constexpr float kQuarterTurn = 90;

// Takes a copy, since a hook may replace or clear itself.
template <class... Args>
void callHook(std::function<void(Args...)> hook, Args... args) {
  if (hook) hook(args...);
}

// One finger drags at a time: the newest.
void takeFocus(const TouchEvent& event, DragState& drag) {
  Input& input = event.target.runtime().input();
  input.releaseFocus(event.target);
  input.setFocus(event.target, event.id);
  drag.isFocus = true;
  drag.finger = event.id;
}

// Serves both kinds of drag; a plain one has no joint to remove.
void dropFocus(DisplayObject& obj, DragState& drag) {
  obj.runtime().input().releaseFocus(obj);
  drag.isFocus = false;
  drag.tempJoint.remove();
}

// Events of a finger that has lost the object to a newer one are ignored.
bool isDraggedBy(const TouchEvent& event, const DragState& drag) { return drag.isFocus && drag.finger == event.id; }

void cancelForGrab(DisplayObject& obj, bool keepTransitions) {
  if (!keepTransitions) return cancelAllTrans(obj);
  // Turns and fades go on, but a move would fight the finger.
  for (const TransIndex slot : {moveTransIndex, moveXTransIndex, moveYTransIndex}) cancelTrans(obj, slot);
}

void stopMotion(Body& body) {
  body.setLinearVelocity({});
  body.setAngularVelocity(0);
}

// Bodies live in their own object's coordinates, so the finger is brought there.
Vec2 parentsOffsetOf(const DisplayObject& obj) {
  Vec2 offset;
  // Stops short of the topmost group, whose own position is not counted. Only positions are added
  // up, not turns or scales.
  for (const Group* above = obj.parent(); above && above->parent(); above = above->parent())
    offset += above->position();
  return offset;
}

void turnToGrabRotation(DisplayObject& obj, const DragState& drag) {
  auto& state = obj.attach<PhBodyState>();
  // Stays on for later grabs too.
  if (drag.customGrabRot || drag.customGrabRotType) state.fixRotTouched = true;
  obj.body()->setFixedRotation(state.fixRotTouched);
  if (!state.fixRotTouched) return;

  // A square piece at 130 degrees goes to 90. An upright one at 350 with a `customGrabRot` of 15
  // goes to 375, since its nearest whole turn is 360.
  const float rotation = drag.customGrabRotType == GrabRotType::square
                             ? closestRot(obj.rotation(), kQuarterTurn)
                             : closestRot(obj.rotation()) + drag.customGrabRot.value_or(0);
  rotateObj({.obj = obj, .v1 = rotation, .dur = kGrabTurnTime});
}

bool beginPhysicsDrag(const TouchEvent& event, DragState& drag, const DragOptions& options) {
  DisplayObject& obj = event.target;
  // A second finger that lands outside an object already being dragged ends that drag and starts
  // none.
  if (drag.isFocus && !pointInObjBounds(event.position, obj)) {
    forceStopTouch(obj);
    return false;
  }
  if (drag.touchBeganCondition && !drag.touchBeganCondition()) return false;
  // A second finger inside the bounds takes over, so the first one's joint has to go.
  drag.tempJoint.remove();
  callHook(drag.touchBegan, event.position);
  // Checked after the hook, which may have removed the body.
  if (!obj.body()) return false;

  takeFocus(event, drag);
  // The body may have been switched off, and the joint needs it to move.
  obj.body()->setActive(true);
  stopMotion(*obj.body());
  cancelForGrab(obj, options.keepTransitions);

  drag.parentsOffset = parentsOffsetOf(obj);
  const Vec2 grabPoint = event.position - drag.parentsOffset;
  drag.tempJointInit = grabPoint + Vec2{drag.touchOffsetX, drag.touchOffsetY};
  Spring spring;
  spring.dampingRatio = options.dampingRatio.value_or(spring.dampingRatio);
  drag.tempJoint = TouchJoint::create(obj, grabPoint, spring, drag.touchJointMaxForce);
  turnToGrabRotation(obj, drag);
  return true;
}

// The upper limit wins when the two cross.
float limited(float value, std::optional<float> min, std::optional<float> max) {
  // A missing limit is replaced by the value itself and changes nothing. With 5, a minimum of 10
  // and a maximum of 8, the result is 8.
  value = std::max(value, min.value_or(value));
  return std::min(value, max.value_or(value));
}

}  // namespace

bool isDragged(Subject obj) {
  // Looks the state up without creating one, so asking leaves no trace on the object.
  const DragState* drag = obj.find<DragState>();
  return drag && drag->isFocus;
}

bool onTouchDrag(const TouchEvent& event, const DragOptions& options) {
  DisplayObject& obj = event.target;
  if (obj.removed()) return false;
  DragState& drag = dragState(obj);
  if (event.phase == TouchPhase::began) return beginPhysicsDrag(event, drag, options);
  if (!isDraggedBy(event, drag)) return true;

  if (event.isOver()) {
    // The focus goes before the hook runs, so `isDragged` is already false in there.
    dropFocus(obj, drag);
    // The grab may have locked the rotation; this brings back the body's usual setting.
    if (Body* body = obj.body()) body->setFixedRotation(obj.attach<PhBodyState>().fixRot);
    callHook(drag.touchEnd);
  } else {
    Vec2 target = event.position - drag.parentsOffset;
    if (options.axis == Axis::x) target.y = drag.tempJointInit.y;
    if (options.axis == Axis::y) target.x = drag.tempJointInit.x;
    drag.tempJoint.setTarget(target);
    callHook(drag.touchMoved);
  }
  return true;
}

bool onTouchDragSimple(const TouchEvent& event, const SimpleDragOptions& options) {
  // The focus and the hooks belong to the touched object even when another one moves.
  DisplayObject& obj = options.obj ? *options.obj : event.target;
  DragState& drag = dragState(event.target);
  if (event.phase == TouchPhase::began) {
    callHook(drag.touchBegan, event.position);
    takeFocus(event, drag);
    if (!options.noTransitions) cancelForGrab(obj, options.keepTransitions);
    // Keeps the object from jumping to the finger: grabbed at 120 while at 100, it follows 20
    // behind.
    drag.grab = event.position - obj.position();
    drag.dragMove = {};
  } else if (isDraggedBy(event, drag) && event.isOver()) {
    dropFocus(event.target, drag);
    callHook(drag.touchEnd);
  } else if (isDraggedBy(event, drag)) {
    const Vec2 from = obj.position();
    const Vec2 wanted = event.position - drag.grab;
    if (options.axis != Axis::y) obj.setX(limited(wanted.x, options.xMin, options.xMax));
    if (options.axis != Axis::x) obj.setY(limited(wanted.y, options.yMin, options.yMax));
    // Measured after the limits, so it is zero while the object is held at an edge.
    drag.dragMove = obj.position() - from;
    callHook(drag.touchMoved);
  }
  return true;
}

void forceStopTouch(Subject obj, StopTouchOptions options) {
  // Without a drag nothing happens, so `touchEnd` is not called a second time.
  if (!isDragged(obj)) return;
  DisplayObject& dragged = *obj.get();
  DragState& drag = dragState(dragged);
  // Must come before `dropFocus`, which removes the joint. The joint also shows that this is a
  // physics drag; an object in a plain one may have no body.
  if (drag.tempJoint && !options.keepVelocity) stopMotion(*dragged.body());
  dropFocus(dragged, drag);
  if (options.callTouchEnd) callHook(drag.touchEnd);
}

}  // namespace wz
