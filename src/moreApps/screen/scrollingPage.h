#pragma once

#include "runtime/core/handle.h"
#include "runtime/display/group.h"

namespace wz {

// A page that is dragged up and down, and glides on when it is let go. Its origin is its top edge.
class ScrollingPage : public Group {
 public:
  ScrollingPage(Spawn spawn, float restY);

  void setPageHeight(float height);
  void startScrolling();
  void stopScrolling();

 private:
  void sampleDrag();
  void glide();

  float restY_;
  float highestY_;
  float dragSample_ = 0;  // the finger's step in the last tick
  Handle sampler_;
};

}  // namespace wz
