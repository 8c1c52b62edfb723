#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/sounds.h"
#include "runtime/audio/mixer.h"

namespace wz {

// One loaded sound of a sound table, and its plays. Only sounds.cpp uses it.
class SoundEntry : public Owner, public std::enable_shared_from_this<SoundEntry> {
 public:
  SoundEntry(Runtime& runtime, const SoundDescription& description, const std::string& dir);

  const std::string& id() const { return id_; }

  // Gives the entry its play slots and its reserved channel. Until then it plays nothing.
  void complete();
  // Ends every play and every pending start, and calls nobody.
  void halt();

  PlayResult play(PlayRequest request);
  void stop(const StopRequest& request);
  bool isPlaying() const;
  void setVolume(float volume, Ms fadeTime);

 private:
  struct Slot {
    // `ending` lasts while the play's callbacks run: the slot is still taken, but the channel is no longer ours.
    enum class State { free, waiting, playing, stopOrdered, ending };

    State state = State::free;
    int channel = 0;
    Handle delayTimer;
  };

  std::optional<std::size_t> findFreeSlot();
  PlayResult start(std::size_t slot, const PlayRequest& request);
  void end(std::size_t slot, const SoundEvent& event, const PlayRequest& request);

  Runtime& runtime_;
  std::string id_;
  SoundHandle sound_;
  bool single_;
  int reserveChannel_;
  int reservedChannel_ = 0;
  std::size_t maxSlots_ = 0;
  std::vector<Slot> slots_;  // grows as plays overlap
};

}  // namespace wz
