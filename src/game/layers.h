#pragma once

#include "foundation/difficulty.h"
#include "runtime/core/geometry.h"

// The scenery behind and in front of a chapter.

namespace wz {

class GameContext;
class Group;
class MovingBack;

// The sky stands still, the stars and the far towers lag behind the chapter, and the water runs a little ahead of it.
// The scene's view owns all of them.
class ParallaxLayers {
 public:
  // Adds those that lie behind the chapter.
  ParallaxLayers(Group& view, int chapter, Difficulty difficulty);
  // Adds the water, once the levels are laid out.
  void addWaves(Group& view, const GameContext& game);

  // Every tick, with the chapter group's position.
  void follow(Vec2 cameraPosition);

 private:
  Vec2 origin_;  // the screen's top left corner
  MovingBack* stars_ = nullptr;
  Group* structures_ = nullptr;
  Group* waves_ = nullptr;
};

// Snow that falls at once, and then comes and goes.
void createSnowShowers(Group& parent);

}  // namespace wz
