#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/time.h"

namespace wz {

class Runtime;
class SoundClip;
class SoundOutput;

// A loaded sound, shared by all who loaded that file. It is released when the last of them lets go.
struct Sound {
  std::string name;  // in the resource folder
  Ms length{};
  std::shared_ptr<SoundClip> clip = {};  // the output's samples; null without an output
};
using SoundHandle = std::shared_ptr<Sound>;

// The end of a play. The channel is already free, so the listener may play on it again.
struct SoundEvent {
  int channel = 0;
  bool completed = false;  // it ran to its end; false after a stop or a finished fade-out
};

inline constexpr int kLoopForever = -1;

struct PlayOptions {
  int channel = 0;  // 0: any free channel outside the reserved ones
  int loops = 0;    // repeats after the first pass, or kLoopForever
  Ms fadeIn{};
  std::optional<float> volume = {};  // set on the channel before the first sample is heard
  std::function<void(const SoundEvent&)> onComplete = {};
};

// Channels 1 to 32. Their state runs on the game's clock from each file's length, so a game plays the same with or
// without a sound device. Calls that name no such channel do nothing.
class Mixer {
 public:
  static constexpr int kNumChannels = 32;

  explicit Mixer(Runtime& runtime);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Makes the plays that start from now on audible. A null output is silence.
  void attach(std::unique_ptr<SoundOutput> output);
  // Holds what is heard while the game's clock stands still.
  void setSuspended(bool suspended);
  // Advances the fades and reports the plays that have ended.
  void tick();

  // An MP3 or WAV of the resource folder; cheap to call again. Null when it is missing or unreadable.
  SoundHandle load(std::string_view name);
  // A sound of `PcmSamples` that were decoded elsewhere, such as a film's.
  SoundHandle makeSound(std::string name, std::vector<std::int16_t> samples);
  // The names that load() could not read, each once.
  const std::vector<std::string>& missingFiles() const { return missingFiles_; }

  // Keeps channels 1 to `count` for the plays that name them, and answers how many it reserved.
  int reserveChannels(int count);
  int numReserved() const { return numReserved_; }
  // Answers the channel, or 0 when the sound is null or the channel (or every channel) is busy.
  int play(const SoundHandle& sound, PlayOptions options = {});
  // Reports the completion before it returns.
  void stop(int channel);
  // Stops without a report: for an owner that is going away.
  void abandon(int channel);
  // Fades to silence, then stops. The channel's volume is left as it is.
  void fadeOut(int channel, Ms time);

  // From 0 to 1. A channel keeps its volume from one play to the next.
  float volume(int channel) const;
  void setVolume(int channel, float volume);
  void fade(int channel, float volume, Ms time);

  bool isChannelActive(int channel) const;
  // Reserved channels count too.
  int freeChannels() const;
  // What plays on the channel, or null.
  const Sound* soundOn(int channel) const;

 private:
  // A level that moves in a straight line.
  struct Ramp {
    float from = 1;
    float to = 1;
    Ms start{};
    Ms end{};

    float at(Ms now) const;
  };

  struct Play {
    SoundHandle sound;
    std::optional<Ms> end;
    Ramp envelope;  // the fade-in or fade-out, on top of the channel's volume
    std::function<void(const SoundEvent&)> onComplete;

    bool isFadingOut() const { return envelope.to == 0; }
  };

  struct Channel {
    Ramp volume;
    std::optional<Play> play;
  };

  struct CacheEntry {
    std::optional<Ms> length;  // absent for a missing file
    std::weak_ptr<Sound> sound;
  };

  static bool exists(int channel) { return channel >= 1 && channel <= kNumChannels; }
  Channel& at(int channel) { return channels_[static_cast<size_t>(channel - 1)]; }
  const Channel& at(int channel) const { return channels_[static_cast<size_t>(channel - 1)]; }
  int firstFreeChannel() const;
  void prepareClip(Sound& sound);
  void sendVolume(int channel);
  void finish(int channel, bool completed);

  Runtime& runtime_;
  std::unique_ptr<SoundOutput> output_;
  std::array<Channel, kNumChannels> channels_;
  int numReserved_ = 0;
  std::map<std::string, CacheEntry, std::less<>> cache_;
  std::vector<std::string> missingFiles_;
};

}  // namespace wz
