#pragma once

#include "elements/collectibles/b_bug.h"

namespace wz {

class Sprite;

// Hangs from the top of its cell. Touched, it flies off by the nearest corner of the screen.
class Bat : public Bug {
 public:
  Bat(Spawn spawn, const CreateBlockArgs& args);

  void initBlockInMatrix() override;

 private:
  void flee() override;

  Sprite& bat_;
};

}  // namespace wz
