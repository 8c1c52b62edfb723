/*
 * Plays clips on SDL_mixer's channels, which count from 0 where the callers count from 1. A play
 * whose clip is not decoded yet waits in its `Voice` until `update` finds the clip ready; the same
 * pass releases clips that have played out. The audio must be open before a `SoundDevice` is made,
 * since its constructor allocates the channels.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "runtime/audio/clipDecoder.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/soundOutput.h"

namespace wz {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms

// Songs are played as whole clips like any effect, so that they loop seamlessly and several can sound at once.
class SoundDevice : public SoundOutput {
 public:
  SoundDevice() { Mix_AllocateChannels(Mixer::kNumChannels); }

  ~SoundDevice() override {
    // Closed here, before the members are destroyed, so that SDL_mixer has stopped reading the
    // samples when the voices let go of them.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<SoundClip> load(const std::string& path) override {
    auto clip = std::make_shared<DecodedClip>(path);
    decoder_.request(clip);
    return clip;
  }

  std::shared_ptr<SoundClip> keep(PcmSamples samples) override {
    auto clip = std::make_shared<DecodedClip>("");
    clip->samples = std::move(samples);
    clip->ready = true;
    return clip;
  }

  void play(int channel, std::shared_ptr<SoundClip> clip, int loops) override {
    stop(channel);
    Voice& voice = voiceOf(channel);
    voice.clip = std::static_pointer_cast<DecodedClip>(std::move(clip));
    voice.pendingLoops = loops;
    if (!voice.clip->ready) decoder_.hurry(voice.clip);
    startWhenDecoded(channel);
  }

  void stop(int channel) override {
    // Halted first, because the mixer reads the voice's chunk and samples until then, and clearing
    // the voice may free them.
    Mix_HaltChannel(channel - 1);
    voiceOf(channel) = {};
  }

  void setVolume(int channel, float volume) override {
    Mix_Volume(channel - 1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

  void setPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(-1); }

  void update() override {
    for (int channel = 1; channel <= Mixer::kNumChannels; ++channel) {
      const Voice& voice = voiceOf(channel);
      // Tested first: a waiting play is not playing in SDL_mixer either, and the branch below
      // would drop it.
      if (voice.pendingLoops) {
        startWhenDecoded(channel);
      } else if (voice.clip && !Mix_Playing(channel - 1)) {
        stop(channel);
      }
    }
  }

 private:
  struct Voice {
    std::shared_ptr<DecodedClip> clip;  // kept alive while the device reads it
    std::optional<int> pendingLoops;    // set while the play waits for the decoder
    Mix_Chunk chunk{};
  };

  Voice& voiceOf(int channel) { return voices_[static_cast<size_t>(channel - 1)]; }

  void startWhenDecoded(int channel) {
    Voice& voice = voiceOf(channel);
    if (!voice.clip->ready) return;
    std::vector<std::int16_t>& samples = voice.clip->samples;
    // The chunk only borrows the clip's samples, and `allocated` 0 marks them as not SDL_mixer's
    // to free.
    voice.chunk = {.allocated = 0,
                   .abuf = reinterpret_cast<Uint8*>(samples.data()),
                   .alen = static_cast<Uint32>(samples.size() * sizeof(std::int16_t)),
                   .volume = MIX_MAX_VOLUME};
    // A clip that failed to decode is ready but empty. It is not played, yet its wait ends, so the
    // next `update` clears the voice.
    if (!samples.empty()) Mix_PlayChannel(channel - 1, &voice.chunk, *voice.pendingLoops);
    voice.pendingLoops.reset();
  }

  std::array<Voice, Mixer::kNumChannels> voices_;
  ClipDecoder decoder_{kSampleRate};
};

}  // namespace

std::unique_ptr<SoundOutput> openSoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // No change of format is allowed: SDL converts to whatever the hardware wants.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SoundDevice>();
}

}  // namespace wz
