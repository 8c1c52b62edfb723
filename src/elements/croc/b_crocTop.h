#pragma once

#include "level_engine/block.h"

namespace wz {

// The unseen barrier in the cell above a crocodile, which stops everything until the crocodile sleeps.
class CrocTop : public Block {
 public:
  CrocTop(Spawn spawn, const CreateBlockArgs& args);

  // Lets everything pass and leaves its cell, until the puzzle is reset.
  void open() override;
  void reset() override;
};

}  // namespace wz
