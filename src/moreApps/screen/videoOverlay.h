#pragma once

#include <string>

#include "runtime/core/handle.h"
#include "runtime/display/group.h"

namespace wz {

class VideoPlayer;

// A window over the whole screen in which a video from the web loops. A spinner turns until the video is ready, for
// ever if need be; a video that cannot be played closes the window and calls `onFail`.
class VideoOverlay : public Group {
 public:
  VideoOverlay(Spawn spawn, const std::string& address, Callback onFail);

  // It fades and then removes itself. False when it is closing already.
  bool close();
  void destroyVideo();

 private:
  void createCloseButton();
  void createSpinner();
  void open();
  void onLoad();
  void onVideoFailed();

  float windowScale_;
  DisplayObject& veil_;
  DisplayObject& window_;
  Ref<DisplayObject> closeButton_, spinner_;
  Ref<VideoPlayer> video_;
  Callback onFail_;
};

}  // namespace wz
