#pragma once

#include <optional>

#include "runtime/display/group.h"

namespace wz {

class Sprite;

// A pennant on a pillar, whose foot is the origin. It hangs still until it is started. It needs no game, so the menus
// can fly it too.
class Flag : public Group {
 public:
  struct Def {
    float x = 0;
    float y = 0;
    Color color{};
    int colorOfChapter = 0;  // from 1 to 6, it replaces `color`
  };

  Flag(Spawn spawn, const Def& def);

  void startAnim();
  void pauseAnim();

 private:
  Sprite& pennant_;
};

}  // namespace wz
