/*
 * Turns an MP4 held in memory into a film: all sound is decoded on opening, pictures are decoded
 * on demand and scaled to the asked size as RGBA. A film is handed out only after start has
 * succeeded, since the other methods rely on the size, length and first picture it sets. pictureAt
 * keeps two frames, the one on show and its successor, and moves on until the successor lies in
 * the future.
 */
#include "runtime/media/film.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/media/track.h"

namespace wz {
namespace {

constexpr std::size_t kMostSamples = std::size_t{5 * 60} * kSampleRate * kStereo;  // five minutes
constexpr int kMostFramesAtOnce = 200;  // a film that claims an absurd rate falls behind, and the game goes on
constexpr int kFixedOne = 1 << 16;      // swscale's neutral contrast and saturation

using Frame = Ffmpeg::Owned<AVFrame>;

Frame makeFrame(const Ffmpeg& av) { return Ffmpeg::own(av.av_frame_alloc(), av.av_frame_free); }

PcmSamples decodeSound(const Ffmpeg& av, std::string_view file) {
  Track track(av, file, AVMEDIA_TYPE_AUDIO);
  const auto resampler = Ffmpeg::own(av.swr_alloc(), av.swr_free);
  PcmSamples samples;
  // The limit is checked before a frame is read, so the result can exceed it by part of one frame.
  // The resampler configures itself from the first pair of frames; an error in a later one ends
  // the loop and keeps what came before.
  for (const Frame frame = makeFrame(av); samples.size() < kMostSamples && track.read(*frame);) {
    const Frame converted = makeFrame(av);
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = kSampleRate;
    converted->ch_layout = {.order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = kStereo, .u = {AV_CH_LAYOUT_STEREO}};
    if (av.swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0) break;
    const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    samples.insert(samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * kStereo);
  }
  return samples;
}

class DecodedFilm final : public Film {
 public:
  explicit DecodedFilm(std::string file) : file_(std::move(file)) {}

  ~DecodedFilm() override {
    if (scaler_) av_.sws_freeContext(scaler_);
  }

  bool start() {
    if (!av_.isComplete()) return false;
    av_.av_log_set_level(AV_LOG_QUIET);
    if (!rewind()) return false;
    size_ = {shown_->width, shown_->height};
    length_ = pictures_->length();
    // toMs clamps an unknown or negative duration to zero, so such a film is refused here.
    if (length_ <= Ms::zero()) return false;
    sound_ = decodeSound(av_, file_);
    return true;
  }

  PixelSize size() const override { return size_; }
  Ms length() const override { return length_; }
  const PcmSamples& sound() const override { return sound_; }

  Pixels pictureAt(Ms time, PixelSize size) override {
    // exchange stores the new time and yields the old one: asking for 500 ms after 800 ms reopens
    // the track and decodes forward from its first frame.
    if (time < std::exchange(lastAsked_, time) && !rewind()) return {};
    for (int i = 0; i < kMostFramesAtOnce && hasNext_ && pictures_->timeOf(*next_) <= time; ++i) {
      // The frame that was on show becomes the buffer for the next read. When that read fails,
      // shown_ is untouched and stays the last picture.
      std::swap(shown_, next_);
      hasNext_ = pictures_->read(*next_);
    }
    return convert(*shown_, size);
  }

 private:
  bool rewind() {
    shown_ = makeFrame(av_);
    next_ = makeFrame(av_);
    const bool hasFirst = pictures_.emplace(av_, file_, AVMEDIA_TYPE_VIDEO).read(*shown_);
    hasNext_ = hasFirst && pictures_->read(*next_);
    return hasFirst;
  }

  Pixels convert(const AVFrame& frame, PixelSize size) {
    // Reuses the scaler while sizes and format stay the same; otherwise it frees the old one and
    // returns another, so the result must replace scaler_.
    scaler_ = av_.sws_getCachedContext(scaler_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                       size.width, size.height, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
    if (!scaler_) return {};
    const int* colours = av_.sws_getCoefficients(frame.colorspace);
    av_.sws_setColorspaceDetails(scaler_, colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0, kFixedOne,
                                 kFixedOne);
    Pixels pixels(size);
    std::uint8_t* const planes[4] = {&pixels.data()->r};
    const int strides[4] = {size.width * static_cast<int>(sizeof(Rgba))};
    av_.sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides);
    return pixels;
  }

  Ffmpeg av_;  // first, so that it goes last
  // pictures_ reads these bytes through a view, so they are declared before it and must not
  // change.
  std::string file_;
  std::optional<Track> pictures_;
  Frame shown_, next_;
  bool hasNext_ = false;
  Ms lastAsked_{};
  SwsContext* scaler_ = nullptr;
  PixelSize size_;
  Ms length_{};
  PcmSamples sound_;
};

}  // namespace

std::shared_ptr<Film> Film::open(std::string file) {
  if (file.empty()) return nullptr;
  auto film = std::make_shared<DecodedFilm>(std::move(file));
  return film->start() ? film : nullptr;
}

}  // namespace wz
