#pragma once

#include "navigation/navScene.h"

namespace wz {

class VideoView;
enum class VideoEvent;

// The first screen: a short film on white, which a touch cuts short. However it ends, it hands over exactly once.
class NavSplash : public NavScene {
 public:
  NavSplash(Spawn spawn, const SceneSetup& setup);

 private:
  void onDidShow() override;

  void startSplashVideo();
  void createSkipCover();
  void fadeSkipCover(Ms time, Callback then = {});
  void onSplashVideoEvent(VideoEvent event);
  void createFallbackCard();
  void stopSplashVideo();
  void endSplashVideo();
  void finishSplash();

  DisplayObject& backdrop_;  // also holds the one pending timer
  Ref<DisplayObject> skipCover_;
  Ref<VideoView> video_;
  bool handedOver_ = false;
};

}  // namespace wz
