#pragma once

#include "navigation/sceneNames.h"
#include "runtime/display/displayObject.h"

namespace wz {

// The tune of the menus and of the final chamber. It draws nothing; it is on the stage to own its sound.
class BackgroundSong : public DisplayObject {
 public:
  explicit BackgroundSong(Spawn spawn);

  // Takes the volume that suits the scene. In the game it stops.
  void handleNavigationMusic(SceneId scene, const SceneParams& params = {});
  void playInChamber();

 private:
  void playAt(float volume);

  bool musicPlays_ = false;
};

}  // namespace wz
