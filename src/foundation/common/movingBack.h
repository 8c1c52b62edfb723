#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/group.h"

namespace wz {

// An endless backdrop of tiles. Its owner moves the group or its tiles, then calls updateMatrix, every frame.
class MovingBack : public Group {
 public:
  struct Def {
    std::optional<Bounds> area;  // to keep covered; the screen
    int rows = 3, cols = 3;
    float imgW = 100, imgH = 100;
    std::optional<float> distX, distY;  // from tile to tile; they overlap by one unit
    bool flipX = false, flipY = false;  // mirror every second column or row
    Blend blendMode;
    std::string file;
    std::function<DisplayObject&(Group& parent)> createImgFunc;  // makes a tile, in place of `file`
  };

  MovingBack(Spawn spawn, const Def& def);

  void translateTiles(Vec2 offset);
  // Takes at most one row and one column to the side where the tiles are running out.
  void updateMatrix();

  // Where the group rests. Place it by offsets from here: they stay valid when it recentres itself.
  float initX = 0, initY = 0;

 private:
  // The rows from top to bottom, or the columns from left to right.
  struct Lines {
    float Vec2::*axis;
    float size, dist;
    float visibleMin, visibleMax;
    bool mirrorsOnWrap;
    std::deque<std::vector<DisplayObject*>> tiles;
  };

  bool wrap(Lines& lines);
  void checkToNeutralize();

  Lines rows_, columns_;
};

}  // namespace wz
