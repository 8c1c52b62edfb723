#pragma once

#include "elements/dragons/b_dragon.h"

namespace wz {

class Image;

// Hangs into a level, wobbling. Its owner growls now and then.
class DragonTail : public DragonBlock {
 public:
  DragonTail(Spawn spawn, const CreateBlockArgs& args, DragonLook look);

  void initBlockInMatrix() override;
  void func_enterFrameFunctions() override;

 private:
  Ref<Image> forWobble_;
  float amplitude_;
  int frCount_ = 0;
};

}  // namespace wz
