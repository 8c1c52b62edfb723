#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/media/videoView.h"

namespace wz {

struct VideoPlayOptions {
  Callback onPlay;
  // True `simulatedLoadTime` after the start; false when the video was not ready in time.
  std::function<void(bool playing)> onPlayDelay;
  Callback onEndPlay;  // never for a video that loops
  std::optional<bool> loopForever;
};

// A video view that starts loading as it is made, and waits out of sight until it plays.
class VideoPlayer : public VideoView {
 public:
  struct Def {
    float x = 0, y = 0;  // of its centre while it plays
    float w = 200, h = 200;
    std::string file;
    bool isRemote = false;
    Ms simulatedLoadTime = 50ms;
    Callback onLoad;
    Callback onFail;  // the video cannot be played, and will never be ready
    VideoPlayOptions play;
  };

  VideoPlayer(Spawn spawn, Def def);

  void loadVideo();
  // Plays as soon as the video is ready. The options that are given replace those of the `Def`.
  void startPlay(VideoPlayOptions options = {});
  // Stops waiting and listening. The next `startPlay` loads again unless the video had become ready.
  void cancelVideo(bool keepPlaying = false);
  void destroyVideo();

  bool isLoaded() const { return isLoaded_; }

 private:
  void poll(const VideoPlayOptions& options);
  void beginPlaying(const VideoPlayOptions& options);

  Def def_;
  bool loadStarted_ = false;
  bool isLoaded_ = false;
  int polls_ = 0;
  Handle myTimer_;
};

}  // namespace wz
