#pragma once

#include <functional>
#include <optional>

#include "foundation/common/axis.h"
#include "foundation/common/subject.h"
#include "runtime/core/handle.h"
#include "runtime/physics/joints.h"

namespace wz {

enum class GrabRotType { upright, square };

// How an object is dragged, and how far its drag has got.
struct DragState : Attachment {
  // The owner's hooks, all optional.
  std::function<bool()> touchBeganCondition;  // false refuses a physics drag
  std::function<void(Vec2 position)> touchBegan;
  Callback touchMoved, touchEnd;

  // The owner's settings for a physics drag. A grabbed body whose `fixRotTouched` is on turns upright, to the nearest
  // whole turn plus `customGrabRot`; a square one to the nearest quarter turn. Setting either implies `fixRotTouched`.
  std::optional<GrabRotType> customGrabRotType;
  std::optional<float> customGrabRot;
  std::optional<float> touchJointMaxForce;
  float touchOffsetX = 0, touchOffsetY = 0;  // shift the line along which a one-axis drag pulls

  // Kept by the drag.
  bool isFocus = false;
  int finger = 0;
  TouchJoint tempJoint;
  Vec2 parentsOffset;  // the sum of the ancestors' positions as the physics drag began
  Vec2 tempJointInit;  // holds the coordinate that a one-axis physics drag keeps fixed
  Vec2 grab;           // from the object to the finger, in a plain drag
  Vec2 dragMove;       // the plain drag's last step
};

// The object's drag state, made on first use.
inline DragState& dragState(DisplayObject& obj) { return obj.attach<DragState>(); }
bool isDragged(Subject obj);

struct DragOptions {
  std::optional<Axis> axis;      // the only one to follow
  bool keepTransitions = false;  // the grab cancels only the three move slots
  std::optional<float> dampingRatio;
};

// A touch handler's body: pulls the target's body towards the finger, so that walls still stop it, and lets it go
// with the speed it has. False when the drag is refused.
bool onTouchDrag(const TouchEvent& event, const DragOptions& options = {});

struct SimpleDragOptions {
  DisplayObject* obj = nullptr;  // what moves, when that is not the target; the hooks and state stay the target's
  std::optional<Axis> axis;
  std::optional<float> xMin, xMax, yMin, yMax;
  bool keepTransitions = false;  // the grab cancels only the three move slots
  bool noTransitions = false;    // or none
};

// A touch handler's body: the object follows the finger, without physics. Always true.
bool onTouchDragSimple(const TouchEvent& event, const SimpleDragOptions& options = {});

struct StopTouchOptions {
  bool callTouchEnd = false;
  bool keepVelocity = false;
};

// Ends the object's drag, if it has one, and stops its body.
void forceStopTouch(Subject obj, StopTouchOptions options = {});

}  // namespace wz
