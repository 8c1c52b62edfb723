/*
 * Turns the bytes of a film into a picture in the view and a sound on the mixer. load gets the
 * bytes and hands them to a background task; tick collects the film, and while it plays derives
 * its time from the game clock. Playing is a wish that can come before the film, so the clock
 * starts with whichever is later, play or the film. paint makes a picture for the current time,
 * and a change of time drops it.
 */
#include "runtime/media/videoView.h"

#include <utility>

#include "runtime/audio/mixer.h"
#include "runtime/media/film.h"
#include "runtime/net/network.h"
#include "runtime/render/painter.h"
#include "runtime/render/textureSource.h"
#include "runtime/runtime.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

constexpr std::size_t kLargestFilmBytes = 64 << 20;
constexpr Ms kLongestFetch = 3min;
constexpr int kWidthStep = 16;  // pixels; the scaler writes in blocks

// Shares ownership of the film, so the picture can still be decoded after the view has let go of
// that film.
class FilmPicture final : public TextureSource {
 public:
  FilmPicture(std::shared_ptr<Film> film, Ms time, PixelSize size) : film_(std::move(film)), time_(time), size_(size) {}

  Pixels decode() const override { return film_->pictureAt(time_, size_); }
  std::string name() const override { return "a picture of a film"; }

 private:
  std::shared_ptr<Film> film_;
  Ms time_;
  PixelSize size_;
};

}  // namespace

VideoView::VideoView(Spawn spawn, Vec2 size) : DisplayObject(spawn) {
  DisplayObject::setSize(size);
  runtime().onFrame(*this, [this] { tick(); });
}

void VideoView::load(const std::string& file, VideoSource source) {
  // Pausing first makes isPlaying false, so seekToStart does not start the clock of a film that is
  // about to go.
  pause();
  seekToStart();
  film_.reset();
  fetching_.cancel();
  // Giving up a future of std::async waits for its task to end, so a load during an opening can
  // hold the thread.
  opening_ = {};
  source_ = source;
  const auto open = [this](std::string bytes) {
    opening_ = std::async(std::launch::async, Film::open, std::move(bytes));
  };
  // A missing file becomes an empty string and takes the same way through Film::open, so the
  // outcome is reported from tick and not from here.
  if (source == VideoSource::resources) return open(runtime().files().read(file).value_or(""));
  fetching_ = runtime().network().request(
      *this, {.address = file, .timeout = kLongestFetch, .maxBytes = kLargestFilmBytes},
      [open](HttpResponse response) { open(response.ok() ? std::move(response.body) : ""); });
}

void VideoView::play() {
  if (!std::exchange(playing_, true) && film_) startClock();
}

void VideoView::pause() {
  playing_ = false;
  stopSound();
}

void VideoView::seekToStart() {
  time_ = 0ms;
  picture_.reset();
  if (isPlaying()) startClock();
}

void VideoView::onRemove() { pause(); }

void VideoView::tick() {
  if (opening_.valid()) {
    finishOpening();
  } else if (isPlaying()) {
    advance();
  }
}

// A film of our own is waited for, so that a run takes the same number of ticks on every machine.
void VideoView::finishOpening() {
  if (source_ == VideoSource::remote && opening_.wait_for(0s) != std::future_status::ready) return;
  // get leaves the future invalid, which sends the following ticks to advance.
  film_ = opening_.get();
  if (isPlaying()) startClock();
  report(film_ ? VideoEvent::ready : VideoEvent::failed);
}

void VideoView::advance() {
  time_ = std::min(runtime().now() - startedAt_, film_->length());
  picture_.reset();
  if (time_ < film_->length()) return;
  // Paused before the report, so the listener finds the view stopped. A play without seekToStart
  // ends again in the next tick, as time_ still equals the length.
  pause();
  report(VideoEvent::ended);
}

void VideoView::startClock() {
  startedAt_ = runtime().now() - time_;
  stopSound();
  const PcmSamples& samples = film_->sound();
  // Dividing before the channels are counted keeps the offset on a whole frame. If the rate were
  // 44100 with two channels, 1 ms would give 44 frames and so 88 values.
  const std::int64_t played = time_.count() * kSampleRate / 1000 * kStereo;
  // The sound can be shorter than the pictures, which then go on in silence.
  if (played >= std::ssize(samples)) return;
  sound_ = runtime().mixer().makeSound("film", {samples.begin() + played, samples.end()});
  channel_ = runtime().mixer().play(sound_, {.volume = 1});
}

void VideoView::stopSound() {
  // The channel may have passed to another sound since, so it is abandoned only while it still
  // holds ours.
  if (sound_ && runtime().mixer().soundOn(channel_) == sound_.get()) runtime().mixer().abandon(channel_);
  sound_.reset();
}

void VideoView::report(VideoEvent event) {
  // A copy, since a listener may replace itself.
  if (const auto listener = listener_) listener(event);
}

void VideoView::paint(Painter& painter) const {
  if (!film_) return;
  const Vec2 natural = toVec2(film_->size());
  // The smaller ratio keeps the whole film inside: 1920 by 1080 in a view of 960 by 960 gives 0.5,
  // a box of 960 by 540.
  const float fit = std::min(width() / natural.x, height() / natural.y);
  const Bounds box = Bounds::around(localBounds().centre(), natural * fit);
  if (!painter.canShow(box)) return;
  if (!picture_) {
    // Capped at the film's own size, as more pixels would add no detail. The width is then rounded
    // up, from 1000 to 1008 for instance.
    const Vec2 pixels = natural * std::min(1.f, fit * painter.pixelsPerUnit());
    const PixelSize size{static_cast<int>(std::ceil(pixels.x / kWidthStep)) * kWidthStep,
                         static_cast<int>(std::ceil(pixels.y))};
    picture_ = std::make_shared<FilmPicture>(film_, time_, size);
  }
  painter.quad(picture_.get(), box, {0, 0, 1, 1}, fillColor());
}

}  // namespace wz
