#pragma once

#include "elements/collectibles/b_sweet_gift.h"

namespace wz {

// A sweet in a level. It can be taken once its level is the active one, and is then the player's for good.
class Sweet : public SweetGift {
 public:
  Sweet(Spawn spawn, const CreateBlockArgs& args);

  void goneOnCurrentMatrix() override;
  void take() override;
};

}  // namespace wz
