/*
 * Decodes sound files on one background thread and converts them to the output's rate. Callers
 * queue clips with `request` or `hurry`; `run` takes them from the front, fills `samples` and only
 * then sets `ready`, which hands the samples over to the other threads. The mutex guards just the
 * queue and is not held while a clip is decoded.
 */
#include "runtime/audio/clipDecoder.h"

#include <SDL_audio.h>

#include "runtime/audio/soundFile.h"

namespace wz {
namespace {

constexpr int kBytesPerSample = sizeof(std::int16_t);

// In one piece, because SDL's streaming converter drops the end of a sound.
std::vector<std::int16_t> resampled(StereoSamples sound, int framesPerSecond) {
  std::vector<std::int16_t> samples = std::move(sound.samples);
  if (samples.empty() || sound.framesPerSecond == framesPerSecond) return samples;
  SDL_AudioCVT job;
  if (SDL_BuildAudioCVT(&job, AUDIO_S16SYS, kStereo, sound.framesPerSecond, AUDIO_S16SYS, kStereo, framesPerSecond) <
      0) {
    return {};
  }
  job.len = static_cast<int>(samples.size()) * kBytesPerSample;
  // SDL converts in place, so the buffer first grows to the largest size the conversion needs,
  // while `len` still counts the source alone.
  samples.resize(samples.size() * static_cast<size_t>(job.len_mult));
  job.buf = reinterpret_cast<Uint8*>(samples.data());
  if (SDL_ConvertAudio(&job) != 0) return {};
  return {samples.begin(), samples.begin() + job.len_cvt / kBytesPerSample};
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
    // A hurried clip can be in the queue twice, and its second turn finds it ready. Null means a
    // released clip or a stop; the loop condition tells which.
    if (!clip || clip->ready) continue;
    clip->samples = resampled(decodeSoundFile(clip->path), framesPerSecond_);
    clip->ready = true;
  }
}

}  // namespace wz
