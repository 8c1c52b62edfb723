#pragma once

#include <vector>

#include "foundation/common/axis.h"
#include "foundation/common/subject.h"

// Placing, re-parenting and tearing down display objects.

namespace wz {

// Takes the whole turns out of the object's rotation; it looks the same.
void neutralizeRotation(DisplayObject& obj);

// Sets the anchor on one axis and shifts an evenly scaled object so that it stays in place.
void changeAnchorPoint(DisplayObject& obj, Axis axis, float targetAnchor);

// The object's position in the coordinates of another group.
Vec2 XYLocalToGroup(const DisplayObject& obj, const Group& group);

// Whether a point of the content area lies within the object's bounds, edges included.
inline bool pointInObjBounds(Vec2 point, const DisplayObject& obj) { return obj.contentBounds().contains(point); }

// Each is added to that edge's coordinate, so a positive `left` and a negative `right` narrow the rectangle.
struct EdgeOffsets {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// The object's bounds as an outline for a body, in its own coordinates, clockwise from the top left.
std::vector<Vec2> rectContentBounds(const DisplayObject& obj, const EdgeOffsets& offsets = {});

enum class Stacking { below, above };

struct ReorderRequest {
  Group& group;
  DisplayObject& objToInsert;
  const DisplayObject* objReference = nullptr;  // on top when null; nothing happens unless it is the group's child
  Stacking type = Stacking::below;              // the reference
  bool skipXY = false;                          // keep the object's x and y rather than its place on screen
};

void reorderGroup(const ReorderRequest& request);

// Removes the object with all that is in it and all that they own. With `keepTop` it only empties the object and stops
// its motions.
void cleanUpDisplayObjects(Subject obj, bool keepTop = false);

}  // namespace wz
