#pragma once

#include "runtime/display/group.h"

namespace wz {

class Common;
class DragonTop;

// The dragon who rises from the moat. It sways about its feet, which are below the screen, each time its eyes set out
// on a new look.
class HomeDragon : public Group {
 public:
  HomeDragon(Spawn spawn, const Common& common);

  void stopAnims();

 private:
  void swayDragon();

  DragonTop& top_;
  float normalY_;
};

}  // namespace wz
