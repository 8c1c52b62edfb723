#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/displayObject.h"

namespace wz {

class Film;
class TextureSource;
struct Sound;

enum class VideoEvent { ready, ended, failed };
enum class VideoSource { resources, remote };

// Plays an MP4 film with its sound, on the game's clock, as large as fits the view. Its events come in a later tick,
// never from inside a call.
class VideoView : public DisplayObject {
 public:
  VideoView(Spawn spawn, Vec2 size);

  // A file of the resources is ready, or has failed, in the next tick. A web address is first fetched whole.
  void load(const std::string& file, VideoSource source = VideoSource::resources);
  // Replaces the listener; an empty one ends the listening.
  void onVideo(std::function<void(VideoEvent)> listener) { listener_ = std::move(listener); }

  // A film that is not ready yet starts when it is.
  void play();
  void pause();
  void seekToStart();

  bool isPlaying() const { return playing_ && film_; }

  void paint(Painter& painter) const override;

 protected:
  void onRemove() override;

 private:
  void tick();
  void finishOpening();
  void advance();
  void startClock();
  void stopSound();
  void report(VideoEvent event);

  std::function<void(VideoEvent)> listener_;
  VideoSource source_ = VideoSource::resources;
  Handle fetching_;
  std::future<std::shared_ptr<Film>> opening_;
  std::shared_ptr<Film> film_;
  bool playing_ = false;
  Ms time_{};
  Ms startedAt_{};  // the game time at which the film was, or would have been, at its beginning
  std::shared_ptr<Sound> sound_;
  int channel_ = 0;
  mutable std::shared_ptr<const TextureSource> picture_;  // made when first drawn, dropped when the time changes
};

}  // namespace wz
