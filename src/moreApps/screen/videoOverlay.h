#pragma once

#include <string>

#include "runtime/display/group.h"

namespace wz {

class VideoPlayer;

// A window over the whole screen in which a video from the web loops. A spinner turns until the video is ready, for
// ever if need be.
class VideoOverlay : public Group {
 public:
  VideoOverlay(Spawn spawn, const std::string& address);

  // It fades and then removes itself. False when it is closing already.
  bool close();
  void destroyVideo();

 private:
  void createCloseButton();
  void createSpinner();
  void open();
  void onLoad();

  float windowScale_;
  DisplayObject& veil_;
  DisplayObject& window_;
  Ref<DisplayObject> closeButton_, spinner_;
  Ref<VideoPlayer> video_;
};

}  // namespace wz
