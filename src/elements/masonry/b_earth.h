#pragma once

#include "level_engine/block.h"

namespace wz {

// A cell of ground or wall. The type "emptyBody" is one that cannot be seen.
class Earth : public Block {
 public:
  Earth(Spawn spawn, const CreateBlockArgs& args);
};

}  // namespace wz
