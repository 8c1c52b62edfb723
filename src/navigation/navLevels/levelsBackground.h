#pragma once

#include "foundation/difficulty.h"
#include "runtime/display/group.h"

namespace wz {

class Image;

// The starry lake behind the castles: at dusk for the easy levels, by night for the hard ones.
class LevelsBackground : public Group {
 public:
  // `bleed` is how far it reaches past every edge of the screen.
  LevelsBackground(Spawn spawn, Difficulty difficulty, float bleed);

  void switchTo(Difficulty difficulty);

 private:
  PerDifficulty<Image*> skies_;
};

}  // namespace wz
