/*
 * Moves display objects between groups, anchors and coordinate systems without a visible jump, and
 * takes them down. Conversions between groups go through content coordinates, which all objects
 * share. Positions are worked out before the tree changes, while the old parent still defines
 * them.
 */
#include "foundation/common/displayTree.h"

#include "foundation/common/numbers.h"
#include "foundation/common/transitionSlots.h"
#include "runtime/display/group.h"

namespace wz {

void neutralizeRotation(DisplayObject& obj) { obj.setRotation(neutralizeRotation(obj.rotation())); }

void changeAnchorPoint(DisplayObject& obj, Axis axis, float targetAnchor) {
  if (axis == Axis::x) {
    // At scale 1, moving the anchor of an object 100 wide from 0.5 to 0 shifts x by -50, to its
    // left edge.
    obj.setX(obj.x() + obj.width() * obj.yScale() * (targetAnchor - obj.anchor().x));
    obj.setAnchorX(targetAnchor);
  } else {
    obj.setY(obj.y() + obj.height() * obj.xScale() * (targetAnchor - obj.anchor().y));
    obj.setAnchorY(targetAnchor);
  }
  // Otherwise the corrected position could be drawn as a movement.
  obj.skipInterpolation();
}

Vec2 XYLocalToGroup(const DisplayObject& obj, const Group& group) { return group.contentToLocal(obj.localToContent()); }

std::vector<Vec2> rectContentBounds(const DisplayObject& obj, const EdgeOffsets& offsets) {
  const Bounds bounds = obj.contentBounds();
  const Vec2 first = obj.contentToLocal({bounds.xMin, bounds.yMin}) + Vec2{offsets.left, offsets.top};
  const Vec2 last = obj.contentToLocal({bounds.xMax, bounds.yMax}) + Vec2{offsets.right, offsets.bottom};
  return {first, {last.x, first.y}, last, {first.x, last.y}};
}

void reorderGroup(const ReorderRequest& request) {
  const auto& [group, obj, reference, type, skipXY] = request;
  if (reference && (reference == &obj || !group.indexOf(*reference))) return;
  if (!skipXY && obj.parent() != &group) obj.setPosition(XYLocalToGroup(obj, group));
  // On top first, so that its old place no longer shifts the reference's index.
  group.insert(obj);
  // With children A, obj, B and a place below B, the insert gives A, B, obj. B is now at 1, and
  // inserting there gives A, obj, B.
  if (reference) group.insertAt(*group.indexOf(*reference) + (type == Stacking::above ? 1 : 0), obj);
}

void cleanUpDisplayObjects(Subject obj, bool keepTop) {
  DisplayObject* top = obj.get();
  if (!top) return;
  if (!keepTop) return top->remove();
  if (Group* group = top->asGroup()) group->removeChildren();
  // The object itself stays, so its transitions must be stopped by hand.
  cancelAllTrans(top);
}

}  // namespace wz
