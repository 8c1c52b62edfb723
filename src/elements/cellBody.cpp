#include "elements/cellBody.h"

#include "level_engine/block.h"

namespace wz {
namespace {

// A little smaller than the cell, which leaves room in a tunnel one cell high.
constexpr Bounds kSolidCell{-108, -108, 108, 106};
constexpr float kGripStripBottom = -86;

// How far the top's ends are bevelled down, and over what width.
constexpr float kBevelDrop = 2.5f;
constexpr float kBevelRun = 8;

}  // namespace

Outline boxOutline(const Bounds& box) {
  return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

Outline bevelledTopOutline(const Bounds& box) {
  return {{box.xMin, box.yMin + kBevelDrop},
          {box.xMin + kBevelRun, box.yMin},
          {box.xMax - kBevelRun, box.yMin},
          {box.xMax, box.yMin + kBevelDrop},
          {box.xMax, box.yMax},
          {box.xMin, box.yMax}};
}

BodyData cellBodyData(float shiftX, float shorterBy) {
  const float left = kSolidCell.xMin + shiftX;
  const float right = kSolidCell.xMax + shiftX;
  return {.shapes = {{bevelledTopOutline({left, kSolidCell.yMin, right, kGripStripBottom}), kDefaultFriction},
                     {boxOutline({left, kGripStripBottom, right, kSolidCell.yMax - shorterBy}), kWallFriction}}};
}

void setCellBody(DisplayObject& obj, CollisionFilter filter) {
  addPhBody({.obj = obj, .bodyData = cellBodyData(), .filter = filter, .isStatic = true});
}

}  // namespace wz
