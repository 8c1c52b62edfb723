#pragma once

#include "level_engine/block.h"

namespace wz {

// Scenery without a body: back walls, bricks, smudges, columns and the lamp.
class OrnamentPassThrough : public Block {
 public:
  OrnamentPassThrough(Spawn spawn, const CreateBlockArgs& args);

 private:
  void addLamp();
  void addPicture(const CellInfo& entry, std::string_view frame);
};

}  // namespace wz
