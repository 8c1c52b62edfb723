#pragma once

#include "foundation/common/flingSample.h"
#include "runtime/core/handle.h"
#include "runtime/display/group.h"

namespace wz {

// A page that is dragged and flung up and down, when it is higher than the screen. Its origin is its top edge. It takes
// touches once its owner calls `setTouchEnabled(true)`.
class ScrollingPage : public Group {
 public:
  struct Def {
    float height;
    float topInset = 0;  // its top rests this far below the screen's
    bool startsAtEnd = false;
    Callback onTouchBegan;
  };

  ScrollingPage(Spawn spawn, Def def);

  void gotoTop();

 private:
  void glideTo(float y, Ms dur);
  void fling();

  float highestY_;
  float lowestY_;
  FlingSample fling_;
};

}  // namespace wz
