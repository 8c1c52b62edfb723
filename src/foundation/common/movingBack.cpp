/*
 * Lays out a grid of tiles and keeps an area covered by moving lines of them from one side to the
 * other. The same tiles are listed by row and by column, and updateMatrix wraps each list along
 * its own axis. After a wrap it also checks whether the group has drifted so far that its
 * coordinates should be brought back near zero.
 */
#include "foundation/common/movingBack.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/image.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kOverhang = 5;            // the tiles always reach this far past the screen
constexpr float kRecentreBeyond = 50000;  // farther out, floats grow too coarse for seamless tiles

}  // namespace

MovingBack::MovingBack(Spawn spawn, const Def& def) : Group(spawn) {
  const Bounds area = def.area.value_or(runtime().screen().visible);
  initX = area.xMin;
  initY = area.yMin;
  setPosition(initX, initY);

  // With an odd number of lines, the one that wraps would land beside one that is mirrored like itself.
  rows_ = {&Vec2::y, def.imgH, def.distY.value_or(def.imgH - 1), area.yMin, area.yMax, def.flipY && def.rows % 2 == 1};
  columns_ = {&Vec2::x,  def.imgW,  def.distX.value_or(def.imgW - 1),
              area.xMin, area.xMax, def.flipX && def.cols % 2 == 1};
  rows_.tiles.resize(def.rows);
  columns_.tiles.resize(def.cols);

  for (int row = 0; row < def.rows; ++row) {
    for (int column = 0; column < def.cols; ++column) {
      DisplayObject& tile = def.createImgFunc ? def.createImgFunc(*this) : add<Image>(def.file, def.imgW, def.imgH);
      // Tiles are placed by their centres, so the first one's corner lies on the group's origin.
      tile.setPosition(static_cast<float>(column) * columns_.dist + def.imgW / 2,
                       static_cast<float>(row) * rows_.dist + def.imgH / 2);
      if (def.flipX && column % 2 == 1) tile.setXScale(-tile.xScale());
      if (def.flipY && row % 2 == 1) tile.setYScale(-tile.yScale());
      tile.setBlend(def.blendMode);
      rows_.tiles[row].push_back(&tile);
      columns_.tiles[column].push_back(&tile);
    }
  }
}

void MovingBack::translateTiles(Vec2 offset) {
  for (const auto& tile : children()) tile->translate(offset);
}

void MovingBack::updateMatrix() {
  // Both wraps are called before the test, since `||` would skip the columns whenever a row moved.
  const bool movedRow = wrap(rows_);
  const bool movedColumn = wrap(columns_);
  if (movedRow || movedColumn) checkToNeutralize();
}

// One tile stands for its whole line, as all in it share this coordinate, so there must be at
// least one row and one column. Only the group's position is added, so the group must not be
// scaled or rotated.
bool MovingBack::wrap(Lines& lines) {
  auto& tiles = lines.tiles;
  const float origin = position().*lines.axis;
  const float first = tiles.front().front()->position().*lines.axis;
  const float last = tiles.back().front()->position().*lines.axis;
  // With the last centre at 250, a size of 100 and the origin at 0, the tiles end at 300. For a
  // visibleMax of 320 that is short of 325, so the first line moves to the end.
  const bool toEnd = origin + last + lines.size / 2 < lines.visibleMax + kOverhang;
  const bool toStart = origin + first - lines.size / 2 > lines.visibleMin - kOverhang;
  if (!toEnd && !toStart) return false;

  std::rotate(tiles.begin(), toEnd ? tiles.begin() + 1 : tiles.end() - 1, tiles.end());
  for (DisplayObject* tile : toEnd ? tiles.back() : tiles.front()) {
    Pose pose = tile->pose();
    pose.position.*lines.axis = toEnd ? last + lines.dist : first - lines.dist;
    // Three columns stand plain, mirrored, plain. The first, moved behind the third, has to become
    // mirrored.
    if (lines.mirrorsOnWrap) pose.scale.*lines.axis *= -1;
    tile->setPosition(pose.position);
    tile->setScale(pose.scale.x, pose.scale.y);
    // Otherwise the tile would be seen sweeping across the screen to its new place.
    tile->skipInterpolation();
  }
  return true;
}

// Moves the group back and its tiles forward by the same amount, so nothing shifts on screen. A
// group at 50010 with initX at 0 goes to 0, and initX becomes -50010, so an offset of 50010 from
// it still gives the right place.
void MovingBack::checkToNeutralize() {
  const Vec2 shift{std::abs(x()) > kRecentreBeyond ? x() : 0, std::abs(y()) > kRecentreBeyond ? y() : 0};
  if (shift == Vec2{}) return;
  translate(-shift);
  translateTiles(shift);
  initX -= shift.x;
  initY -= shift.y;
  skipInterpolation();
  for (const auto& tile : children()) tile->skipInterpolation();
}

}  // namespace wz
