#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/audio/soundOutput.h"

namespace wz {

struct DecodedClip : SoundClip {
  explicit DecodedClip(std::string file) : path(std::move(file)) {}

  const std::string path;
  std::vector<std::int16_t> samples;  // stereo; the decoder's own until `ready`
  std::atomic<bool> ready = false;
};

// Decodes clips on a thread of its own. SDL_mixer's loader is no use for that: it holds the audio lock while it
// decodes, which would stall both the sound and the game for the length of a song's decoding.
class ClipDecoder {
 public:
  explicit ClipDecoder(int framesPerSecond);

  // A clip that everyone lets go of before its turn is skipped.
  void request(const std::shared_ptr<DecodedClip>& clip);
  // Puts the clip before all others: someone is waiting to hear it.
  void hurry(const std::shared_ptr<DecodedClip>& clip);

 private:
  void run(const std::stop_token& stop);
  std::shared_ptr<DecodedClip> next(const std::stop_token& stop);

  const int framesPerSecond_;
  std::mutex mutex_;
  std::condition_variable_any requested_;
  std::deque<std::weak_ptr<DecodedClip>> queue_;
  std::jthread thread_;  // last, so that it ends before the rest goes
};

}  // namespace wz
