#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wz {

inline constexpr int kSampleRate = 44100;
inline constexpr int kStereo = 2;
// At `kSampleRate`, left and right in turn.
using PcmSamples = std::vector<std::int16_t>;

// The samples of one file, in whatever form an output keeps them.
class SoundClip {
 public:
  virtual ~SoundClip() = default;
};

// Makes the mixer's channels (1 to 32) audible. It decides nothing and reports nothing back, and no call may wait.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  virtual std::shared_ptr<SoundClip> load(const std::string& path) = 0;
  virtual std::shared_ptr<SoundClip> keep(PcmSamples samples) = 0;
  // `clip` comes from load() or keep(); `loops` is the number of repeats, -1 for ever.
  virtual void play(int channel, std::shared_ptr<SoundClip> clip, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(int channel, float volume) = 0;
  virtual void setPaused(bool paused) = 0;
  // Called once a tick.
  virtual void update() = 0;
};

// The computer's sound device, or null when there is none.
std::unique_ptr<SoundOutput> openSoundDevice();

}  // namespace wz
