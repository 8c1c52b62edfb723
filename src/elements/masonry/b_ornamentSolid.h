#pragma once

#include <vector>

#include "level_engine/block.h"

namespace wz {

class Flag;

// A tower, a roof or a corner piece, whose body follows its picture.
class OrnamentSolid : public Block {
 public:
  OrnamentSolid(Spawn spawn, const CreateBlockArgs& args);

  void initBlockInMatrix() override;

 private:
  std::vector<Flag*> flags_;
};

}  // namespace wz
