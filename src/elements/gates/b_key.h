#pragma once

#include "level_engine/block.h"

namespace wz {

// Floats in its cell until the character touches it, then flies to its level's gate and opens it.
class GateKey : public Block {
 public:
  GateKey(Spawn spawn, const CreateBlockArgs& args);

  void initBlockInMatrix() override { keyStartIdle(); }
  void take() override;
  void reset() override;

 private:
  void keyStartIdle();
  void beTaken();
  void flyTo(Block& gate);

  Ref<DisplayObject> glow_;
};

}  // namespace wz
