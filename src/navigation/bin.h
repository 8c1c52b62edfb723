#pragma once

#include "runtime/display/group.h"

namespace wz {

// The picture of a delete button: a bin with a lid that can move.
class Bin : public Group {
 public:
  explicit Bin(Spawn spawn);

  // A hungry bin's lid bobs up and down.
  void setHungry(bool hungry);

 private:
  DisplayObject* cap_;
};

}  // namespace wz
