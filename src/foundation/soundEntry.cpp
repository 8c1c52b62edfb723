/*
 * Runs the plays of one loaded sound, each in a slot of its own. A play takes a free slot, waits
 * there for its delay if it has one, asks its condition and then goes to the mixer, whose callback
 * leads to end() and frees the slot. Slots are known by position, so they are reset for reuse and
 * not erased. Since the callbacks may call back into the entry, each slot's state is set before
 * they run.
 */
#include "foundation/soundEntry.h"

#include <algorithm>
#include <utility>

#include "runtime/anim/timers.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

bool isVolume(float volume) { return volume >= 0 && volume <= 1; }

// Folder and file name are joined as they are, so the folder must end with its slash.
std::string pathOf(const SoundDescription& description, const std::string& dir) {
  return (description.dir.empty() ? dir : description.dir) +
         (description.fileName.empty() ? description.id + ".mp3" : description.fileName);
}

}  // namespace

SoundEntry::SoundEntry(Runtime& runtime, const SoundDescription& description, const std::string& dir)
    : runtime_(runtime),
      id_(description.id),
      sound_(runtime.mixer().load(pathOf(description, dir))),
      single_(description.noEcho || description.reserveChannel > 0),
      reserveChannel_(description.reserveChannel) {}

void SoundEntry::complete() {
  maxSlots_ = single_ ? 1 : Mixer::kNumChannels;
  // Needs the mixer's channels to be reserved already. With 2 reserved, a request for channel 3
  // leaves this at 0, as for a sound that asked for none, though the sound still has just one
  // slot.
  if (reserveChannel_ <= runtime_.mixer().numReserved()) reservedChannel_ = reserveChannel_;
}

void SoundEntry::halt() {
  expire();
  for (Slot& slot : slots_) {
    // Only these two states hold a channel: a waiting play has none yet, and an ending one has
    // given its channel up.
    if (slot.state == Slot::State::playing || slot.state == Slot::State::stopOrdered) {
      runtime_.mixer().abandon(slot.channel);
      runtime_.mixer().setVolume(slot.channel, 1);
    }
    slot = {};
  }
}

PlayResult SoundEntry::play(PlayRequest request) {
  // Comes before the search, so that the slot of a play still waiting can be taken again at once.
  if (request.stopCurrent) stop({});
  const std::optional<std::size_t> slot = findFreeSlot();
  if (!slot) return {};
  // Taken before start() asks the condition, which may itself play this sound and must not get the
  // same slot.
  slots_[*slot].state = Slot::State::waiting;
  if (request.delay <= 0ms) return start(*slot, request);

  // Copied first, because the request is moved into the lambda within the same call and arguments
  // have no fixed order of evaluation.
  const Ms delay = request.delay;
  slots_[*slot].delayTimer = runtime_.timers().after(
      *this, delay, [this, slot = *slot, request = std::move(request)] { shared_from_this()->start(slot, request); });
  return {.index = static_cast<int>(*slot) + 1};
}

std::optional<std::size_t> SoundEntry::findFreeSlot() {
  const auto index =
      static_cast<std::size_t>(std::ranges::find(slots_, Slot::State::free, &Slot::state) - slots_.begin());
  // With no free slot the index equals the size. A single sound that is already playing gives 1,
  // which reaches its limit of 1, so the new play is dropped; other sounds grow by a slot.
  if (index >= maxSlots_) return std::nullopt;
  if (index == slots_.size()) slots_.emplace_back();
  return index;
}

PlayResult SoundEntry::start(std::size_t slot, const PlayRequest& request) {
  const bool allowed = !request.startUnderCondition || request.startUnderCondition();
  slots_[slot] = {};
  // The condition may have unloaded the table, so expiry is checked after asking it.
  if (!allowed || expired()) return {};

  // Holds the entry alive for the callback, and a slot number instead of a reference, which growth
  // of the vector would invalidate.
  const auto onEnd = [self = shared_from_this(), slot, request](const SoundEvent& event) {
    self->end(slot, event, request);
  };
  const int channel = runtime_.mixer().play(sound_, {.channel = reservedChannel_,
                                                     .loops = request.loops,
                                                     .fadeIn = request.fadeIn,
                                                     .volume = isVolume(request.volume) ? request.volume : 1,
                                                     .onComplete = onEnd});
  if (channel > 0) slots_[slot] = {Slot::State::playing, channel};
  return {channel, static_cast<int>(slot) + 1};
}

void SoundEntry::end(std::size_t slot, const SoundEvent& event, const PlayRequest& request) {
  // A fade may have left the channel quieter, and the next sound on it should not inherit that.
  runtime_.mixer().setVolume(event.channel, 1);
  const bool stopOrdered = std::exchange(slots_[slot].state, Slot::State::ending) == Slot::State::stopOrdered;
  // A play that reaches its end after a stop was ordered calls neither function.
  if (event.completed && !stopOrdered && request.onCompleteFunc) request.onCompleteFunc();
  if (!event.completed && request.onForceStopFunc) request.onForceStopFunc();
  slots_[slot] = {};
}

void SoundEntry::stop(const StopRequest& request) {
  // Marked first and stopped afterwards, since a stop's callback may play this sound again.
  std::vector<std::size_t> ordered;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (request.channelIndex && *request.channelIndex != static_cast<int>(i) + 1) continue;
    Slot& slot = slots_[i];
    if (slot.state == Slot::State::playing) {
      slot.state = Slot::State::stopOrdered;
      ordered.push_back(i);
    } else if (slot.state == Slot::State::waiting) {
      slot.delayTimer.cancel();
      slot = {};
    }
  }
  for (const std::size_t i : ordered) {
    // An earlier stop in this loop may have run a callback that ended this play too, so the state
    // is checked again.
    if (slots_[i].state == Slot::State::stopOrdered) stopSound(runtime_, slots_[i].channel, request.fadeOut);
  }
}

bool SoundEntry::isPlaying() const {
  return std::ranges::any_of(slots_, [](const Slot& slot) {
    return slot.state == Slot::State::playing || slot.state == Slot::State::waiting;
  });
}

void SoundEntry::setVolume(float volume, Ms fadeTime) {
  if (!isVolume(volume)) return;
  // Also when the channel is at that volume just now: it may be on its way to another.
  for (const Slot& slot : slots_) {
    // Waiting plays are passed over and start at the volume of their own request.
    if (slot.state == Slot::State::playing) runtime_.mixer().fade(slot.channel, volume, fadeTime);
  }
}

}  // namespace wz
