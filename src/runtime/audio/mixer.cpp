/*
 * Keeps the state of the channels on the game's clock and passes it on to the output, if there is
 * one. `play` gives a channel an end time and a fade envelope, `tick` ends the plays whose time
 * has come, and every end goes through `finish`, which frees the channel before it calls the
 * listener. What is heard is the channel's own volume times the envelope of its play.
 */
#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/audio/soundFile.h"
#include "runtime/audio/soundOutput.h"
#include "runtime/runtime.h"
#include "runtime/system/files.h"

namespace wz {

float Mixer::Ramp::at(Ms now) const {
  // This also answers for a ramp of no length, which would divide by zero below.
  if (now >= end) return to;
  return std::lerp(from, to, static_cast<float>((now - start).count()) / static_cast<float>((end - start).count()));
}

Mixer::Mixer(Runtime& runtime) : runtime_(runtime) {}

Mixer::~Mixer() {
  // A listener may hold the last reference to something that stops its sounds as it goes.
  for (int channel = 1; channel <= kNumChannels; ++channel) abandon(channel);
}

void Mixer::attach(std::unique_ptr<SoundOutput> output) { output_ = std::move(output); }

void Mixer::setSuspended(bool suspended) {
  if (output_) output_->setPaused(suspended);
}

void Mixer::tick() {
  const Ms now = runtime_.now();
  for (int channel = 1; channel <= kNumChannels; ++channel) {
    const std::optional<Play>& play = at(channel).play;
    if (!play) continue;
    // The natural end is tested first, so a play that reaches it in the same tick as the end of
    // its fade-out counts as completed.
    if (play->end && now >= *play->end) {
      finish(channel, true);
    } else if (play->isFadingOut() && now >= play->envelope.end) {
      stop(channel);
    } else {
      sendVolume(channel);
    }
  }
  if (output_) output_->update();
}

SoundHandle Mixer::load(std::string_view name) {
  // A file that could not be read gets an entry too, without a length, so it is tried and listed
  // once. When a known sound has been released, the entry still has its length and only the
  // `Sound` is made anew.
  auto found = cache_.find(name);
  if (found == cache_.end()) {
    found = cache_.emplace(name, CacheEntry{soundFileLength(runtime_.files().path(name)), {}}).first;
    if (!found->second.length) missingFiles_.emplace_back(name);
  }
  CacheEntry& entry = found->second;
  SoundHandle sound = entry.sound.lock();
  if (!sound && entry.length) {
    sound = std::make_shared<Sound>(Sound{.name = found->first, .length = *entry.length});
    entry.sound = sound;
    prepareClip(*sound);
  }
  return sound;
}

SoundHandle Mixer::makeSound(std::string name, PcmSamples samples) {
  const Ms length(std::ssize(samples) / kStereo * 1000 / kSampleRate);
  return std::make_shared<Sound>(Sound{std::move(name), length, output_ ? output_->keep(std::move(samples)) : nullptr});
}

void Mixer::prepareClip(Sound& sound) {
  if (output_ && !sound.clip) sound.clip = output_->load(runtime_.files().path(sound.name));
}

int Mixer::reserveChannels(int count) { return numReserved_ = std::clamp(count, 0, kNumChannels); }

int Mixer::firstFreeChannel() const {
  for (int channel = numReserved_ + 1; channel <= kNumChannels; ++channel) {
    if (!isChannelActive(channel)) return channel;
  }
  return 0;
}

int Mixer::play(const SoundHandle& sound, PlayOptions options) {
  const int channel = options.channel == 0 ? firstFreeChannel() : options.channel;
  if (!sound || !exists(channel) || isChannelActive(channel)) return 0;

  const Ms now = runtime_.now();
  if (options.volume) setVolume(channel, *options.volume);
  // A sound of 2000 ms with 2 loops ends 6000 ms from now; a negative count gives no end. Without
  // a fade-in the envelope ends as it starts and is 1 at once.
  at(channel).play =
      Play{.sound = sound,
           .end = options.loops < 0 ? std::nullopt : std::optional<Ms>(now + sound->length * (options.loops + 1)),
           .envelope = {.from = 0, .to = 1, .start = now, .end = now + options.fadeIn},
           .onComplete = std::move(options.onComplete)};
  if (output_) {
    prepareClip(*sound);
    // A play that ran to its end was not stopped in the output and may still be sounding. The
    // volume is sent before the new play starts, so that it does not begin at the old level.
    output_->stop(channel);
    sendVolume(channel);
    output_->play(channel, sound->clip, std::max(options.loops, kLoopForever));
  }
  return channel;
}

// The output is left to play its last few milliseconds: its clock is never quite the game's.
void Mixer::finish(int channel, bool completed) {
  // Taken out before the reset destroys it and called last, because the listener may already start
  // the channel's next play.
  const auto onComplete = std::move(at(channel).play->onComplete);
  at(channel).play.reset();
  setVolume(channel, volume(channel));  // a fade ends with its play
  if (onComplete) onComplete({.channel = channel, .completed = completed});
}

void Mixer::stop(int channel) {
  if (!isChannelActive(channel)) return;
  if (output_) output_->stop(channel);
  finish(channel, false);
}

void Mixer::abandon(int channel) {
  if (!isChannelActive(channel)) return;
  // `stop` then finds no listener to call. The local keeps it alive until the channel is free, so
  // whatever its destruction sets off finds the play gone.
  const auto unreported = std::exchange(at(channel).play->onComplete, nullptr);
  stop(channel);
}

void Mixer::fadeOut(int channel, Ms time) {
  if (!isChannelActive(channel)) return;
  if (time <= Ms::zero()) return stop(channel);
  const Ms now = runtime_.now();
  Play& play = *at(channel).play;
  // A fade-out under way can be shortened but not prolonged: with 200 ms left, a call for 500
  // changes nothing, and one for 100 takes over from the present level.
  if (play.isFadingOut() && play.envelope.end <= now + time) return;
  play.envelope = {.from = play.envelope.at(now), .to = 0, .start = now, .end = now + time};
}

float Mixer::volume(int channel) const { return exists(channel) ? at(channel).volume.at(runtime_.now()) : 0; }

void Mixer::setVolume(int channel, float volume) { fade(channel, volume, Ms::zero()); }

void Mixer::fade(int channel, float volume, Ms time) {
  if (!exists(channel)) return;
  const Ms now = runtime_.now();
  Ramp& ramp = at(channel).volume;
  // Starting from the present level keeps a fade that interrupts another from jumping. With a time
  // of zero the ramp is at its target at once.
  ramp = {.from = ramp.at(now), .to = std::clamp(volume, 0.f, 1.f), .start = now, .end = now + time};
  sendVolume(channel);
}

void Mixer::sendVolume(int channel) {
  if (!output_ || !isChannelActive(channel)) return;
  output_->setVolume(channel, volume(channel) * at(channel).play->envelope.at(runtime_.now()));
}

bool Mixer::isChannelActive(int channel) const { return exists(channel) && at(channel).play; }

int Mixer::freeChannels() const {
  return static_cast<int>(std::ranges::count_if(channels_, [](const Channel& channel) { return !channel.play; }));
}

const Sound* Mixer::soundOn(int channel) const {
  return isChannelActive(channel) ? at(channel).play->sound.get() : nullptr;
}

}  // namespace wz
