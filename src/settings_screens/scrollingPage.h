#pragma once

#include "foundation/common/flingSample.h"
#include "runtime/core/handle.h"
#include "runtime/display/group.h"

namespace wz {

// A page that is dragged and flung up and down, when it is higher than the screen. It starts showing its end, and takes
// touches once its owner calls `setTouchEnabled(true)`.
class ScrollingPage : public Group {
 public:
  struct Def {
    float height;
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
