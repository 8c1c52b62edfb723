#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common/subject.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"

// Every display object can own a table of sounds, which it plays by id and which falls silent when the object is
// removed. A call that cannot act (an unknown id, a missing file, no free channel) does nothing, silently.

namespace wz {

inline constexpr int reservedChannels = 2;
inline constexpr int homeMusicReserveChannel = 1;
inline constexpr int gameMusicReserveChannel = 2;

struct SoundDescription {
  std::string id;
  std::string fileName;    // the id and ".mp3" when empty
  std::string dir;         // replaces the folder given to loadSounds
  bool noEcho = false;     // it never overlaps itself
  int reserveChannel = 0;  // it plays on this reserved channel, and never overlaps itself
};

struct LoadOptions {
  bool loadSoundsOnly = false;  // the whole table stays silent until completeSoundTable
};

struct PlayRequest {
  bool stopCurrent = false;  // first stop this sound's earlier plays
  int loops = 0;             // repeats after the first pass; -1 is without end
  float volume = 1;          // anything outside 0 to 1 counts as 1
  Ms fadeIn{};
  Ms delay{};
  std::function<bool()> startUnderCondition;  // asked when the delay has passed
  Callback onCompleteFunc;                    // it ran to its end and nobody had asked it to stop
  Callback onForceStopFunc;                   // it was stopped or faded out
};

struct PlayResult {
  int channel = 0;  // 0 when nothing has started (yet)
  int index = 0;    // the play slot, from 1; 0 when the play was dropped
};

struct StopRequest {
  Ms fadeOut{};
  std::optional<int> channelIndex;  // only this play slot
};

// Before any sound with a `reserveChannel` is loaded.
void initSounds(Runtime& runtime, int reserveChannels = reservedChannels);
// Stops every channel and gives the reserved ones back.
void destroySounds(Runtime& runtime);

// Appends to the owner's table: `loadSounds(*this, soundsCommonDir, {{"tick3"}, {"back", "home_back.mp3"}})`.
void loadSounds(Subject owner, const std::string& dir, const std::vector<SoundDescription>& soundsInit,
                LoadOptions options = {});
void completeSoundTable(Subject owner);
// Halts the owner's sounds, fading ones too, without their callbacks, and empties its table.
void unloadSounds(Subject owner);

PlayResult playSound(Subject owner, std::string_view id, PlayRequest request = {});
// Also cancels plays that are waiting out their delay.
void stopSound(Subject owner, std::string_view id, const StopRequest& request = {});
// Whatever plays on a channel.
void stopSound(Runtime& runtime, int channel, Ms fadeOut = {});
void stopAllSounds(Subject owner);

// True while it plays or waits out its delay, and has not been asked to stop.
bool isSoundPlaying(Subject owner, std::string_view id);
// A volume outside 0 to 1 is ignored.
void setVolume(Subject owner, std::string_view id, float volume, Ms fadeTime = {});

}  // namespace wz
