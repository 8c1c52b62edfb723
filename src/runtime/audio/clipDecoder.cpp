#include "runtime/audio/clipDecoder.h"

#include <SDL_audio.h>

#include "runtime/audio/mp3.h"

namespace wz {
namespace {

constexpr int kStereo = 2;
constexpr int kBytesPerSample = sizeof(std::int16_t);

std::vector<std::int16_t> resampled(StereoSamples sound, int framesPerSecond) {
  if (sound.samples.empty() || sound.framesPerSecond == framesPerSecond) return std::move(sound.samples);
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, kStereo, sound.framesPerSecond, AUDIO_S16SYS, kStereo, framesPerSecond),
      SDL_FreeAudioStream);
  if (!stream) return {};
  SDL_AudioStreamPut(stream.get(), sound.samples.data(), static_cast<int>(sound.samples.size()) * kBytesPerSample);
  SDL_AudioStreamFlush(stream.get());
  const int numBytes = SDL_AudioStreamAvailable(stream.get());
  std::vector<std::int16_t> samples(static_cast<size_t>(numBytes / kBytesPerSample));
  SDL_AudioStreamGet(stream.get(), samples.data(), numBytes);
  return samples;
}

}  // namespace

ClipDecoder::ClipDecoder(int framesPerSecond)
    : framesPerSecond_(framesPerSecond), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void ClipDecoder::request(const std::shared_ptr<DecodedClip>& clip) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(clip);
  requested_.notify_one();
}

void ClipDecoder::hurry(const std::shared_ptr<DecodedClip>& clip) {
  const std::lock_guard lock(mutex_);
  queue_.push_front(clip);
  requested_.notify_one();
}

std::shared_ptr<DecodedClip> ClipDecoder::next(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  if (!requested_.wait(lock, stop, [this] { return !queue_.empty(); })) return nullptr;
  std::shared_ptr<DecodedClip> clip = queue_.front().lock();
  queue_.pop_front();
  return clip;
}

void ClipDecoder::run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const std::shared_ptr<DecodedClip> clip = next(stop);
    if (!clip || clip->ready) continue;
    clip->samples = resampled(decodeMp3(clip->path), framesPerSecond_);
    clip->ready = true;
  }
}

}  // namespace wz
