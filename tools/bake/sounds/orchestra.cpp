/*
 * Turns a score into a mastered stereo clip with FluidSynth. Each player is rendered alone, in
 * mono and on the same channel of one synthesiser, so that its loudness can be measured before it
 * is levelled and panned into the mix. Notes first become a time-ordered list of key events, and
 * rendering advances from one event to the next. Mastering comes last, over the whole mix.
 */
#include "bake/sounds/orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace wz::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kDrumBank = 128;
constexpr double kRingOutSeconds = 3;

// No player is a machine: notes come a little late and a little uneven.
constexpr double kLooseSeconds = 0.008;
constexpr float kSoftestVelocity = 62, kStressVelocity = 16, kLooseVelocity = 4;

struct KeyEvent {
  size_t sample;
  int key;
  int velocity;  // 0 lets go
};

std::vector<KeyEvent> eventsOf(const Player& player) {
  Dice dice(player.name);
  std::vector<KeyEvent> events;
  for (auto note = player.notes.begin(); note != player.notes.end(); ++note) {
    // Letting go of a key late would silence its next note too.
    const auto next = std::find_if(note + 1, player.notes.end(), [&](const Note& n) { return n.key == note->key; });
    // A note from 0 to 2 s whose key sounds again at 1.5 s is let go at 1.5 s.
    const double end = next == player.notes.end() ? note->end : std::min(note->end, next->start);
    // Before the dice, a stress of 1 gives 62 + 16 = 78 and one of 0.2 gives about 65.
    const float velocity = kSoftestVelocity + kStressVelocity * note->stress + kLooseVelocity * dice.roll();
    events.push_back(
        {samplesIn(note->start + kLooseSeconds * std::abs(dice.roll())), note->key, static_cast<int>(velocity)});
    events.push_back({samplesIn(end), note->key, 0});
  }
  // Stable, so that at equal times a key's release, pushed earlier, stays ahead of its next
  // strike.
  std::stable_sort(events.begin(), events.end(),
                   [](const KeyEvent& a, const KeyEvent& b) { return a.sample < b.sample; });
  return events;
}

class Synthesiser {
 public:
  Synthesiser() {
    // FluidSynth fills its shared tables with the first synthesiser, and does not make a second one wait for that.
    static std::once_flag started;
    std::call_once(started, [] {
      // The list holds just the null that ends it, so FluidSynth registers no audio driver; sound
      // is only rendered to memory here.
      std::array<const char*, 1> noDrivers{};
      fluid_audio_driver_register(noDrivers.data());
      const Settings settings = makeSettings();
      delete_fluid_synth(new_fluid_synth(settings.get()));
    });
    settings_ = makeSettings();
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), kSoundFont, false);
    if (font_ == FLUID_FAILED) throw std::runtime_error(std::string("the sound font ") + kSoundFont + " is missing");
  }

  // One player alone, in mono.
  Samples play(const Player& player) {
    // The synthesiser is reused, so anything left of the previous player has to be cut off first.
    fluid_synth_all_sounds_off(synth_.get(), 0);
    // Scores number programs from 1, FluidSynth from 0.
    fluid_synth_program_select(synth_.get(), 0, font_, player.isDrums ? kDrumBank : 0, player.program - 1);
    Samples samples;
    for (const KeyEvent& event : eventsOf(player)) {
      // The sound up to an event must be rendered before the event is sent, or the change would
      // come too early. A velocity of 0 acts as a release.
      renderUntil(event.sample, samples);
      fluid_synth_noteon(synth_.get(), 0, event.key, event.velocity);
    }
    const size_t ringOut = samplesIn(kRingOutSeconds);
    renderUntil(samples.size() + ringOut, samples);
    // Fades the ring-out in a straight line, counted from the end: the last sample is multiplied
    // by 0 and the first by nearly 1.
    for (size_t i = 0; i < ringOut; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / ringOut;
    return samples;
  }

 private:
  using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;

  static Settings makeSettings() {
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", true);
    // Reverberation belongs to the mastering, which applies it to the whole mix.
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings.get(), off, false);
    }
    return settings;
  }

  void renderUntil(size_t end, Samples& samples) {
    // The end may not lie before what is already rendered, as the subtraction is unsigned; sorted
    // events ensure that.
    Samples left(end - samples.size()), right(left.size());
    if (left.empty()) return;
    fluid_synth_write_float(synth_.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    mixInto(left, right, 0, 1);
    samples.insert(samples.end(), left.begin(), left.end());
  }

  // Declared before the synthesiser that uses them, so they are destroyed after it.
  Settings settings_{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  int font_ = FLUID_FAILED;
};

}  // namespace

Clip playScore(const Score& score, const std::string& fileName) {
  constexpr float kAudible = 1e-4f;
  Synthesiser synthesiser;
  Clip clip{fileName, std::vector<Samples>(2)};
  for (const Player& player : score.players) {
    const Samples alone = synthesiser.play(player);
    if (peakOf(alone) < kAudible) throw std::runtime_error(player.name + " plays nothing");
    // Brings the player to its level as measured alone, whatever the instrument's own loudness.
    const float gain = gainOf(player.level - loudnessOf({alone}));
    // Pan -1 to 1 becomes zero to a quarter turn. The middle gives both sides 0.71, so the power
    // stays the same wherever a player sits.
    const float angle = (player.pan + 1) * kTurn / 8;
    mixInto(clip.channels[0], alone, 0, gain * std::cos(angle));
    mixInto(clip.channels[1], alone, 0, gain * std::sin(angle));
  }
  master(clip, score.mastering);
  return clip;
}

}  // namespace wz::bake
