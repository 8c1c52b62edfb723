#pragma once

#include "level_engine/movableBlock.h"

namespace wz {

// The crate: it is dragged, falls, tips over and fills gaps.
class Chest : public MovableBlock {
 public:
  Chest(Spawn spawn, const CreateBlockArgs& args);

  void touchEnd() override;
  void func_enterFrameFunctions() override;
  void reset() override;

 private:
  void checkRing();

  Ref<DisplayObject> ring_;
  float targetSc_ = 1;  // the side to which the ring last swung
};

}  // namespace wz
