/*
 * Attaches a table of sounds to a display object and passes each call on to the entry with the
 * given id. Lookups go through playableEntries(), so a missing owner, a missing table and one
 * still to be completed all look the same to callers: there is nothing to play. Channels are to be
 * reserved before entries are completed, because that is when an entry claims its own.
 */
#include "foundation/sounds.h"

#include <algorithm>
#include <utility>

#include "foundation/soundEntry.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Entries are shared, so that one survives a callback of its own that unloads the table.
using Entries = std::vector<std::shared_ptr<SoundEntry>>;

struct SoundsTable : Attachment {
  void release() override {
    // The list is emptied before the first entry is halted, so no lookup can find an entry that is
    // being shut down.
    for (const auto& entry : std::exchange(entries, {})) entry->halt();
  }

  Entries entries;
  bool isIncomplete = false;
};

const Entries* playableEntries(Subject owner) {
  const SoundsTable* table = owner.find<SoundsTable>();
  return table && !table->isIncomplete ? &table->entries : nullptr;
}

// Returns a shared pointer, which keeps the entry alive through the caller's use of it. When an id
// was loaded twice, the first entry is found.
std::shared_ptr<SoundEntry> findEntry(Subject owner, std::string_view id) {
  const Entries* entries = playableEntries(owner);
  if (!entries) return nullptr;
  const auto found = std::ranges::find(*entries, id, &SoundEntry::id);
  return found == entries->end() ? nullptr : *found;
}

}  // namespace

void initSounds(Runtime& runtime, int reserveChannels) { runtime.mixer().reserveChannels(reserveChannels); }

void destroySounds(Runtime& runtime) {
  for (int channel = 1; channel <= Mixer::kNumChannels; ++channel) runtime.mixer().stop(channel);
  runtime.mixer().reserveChannels(0);
}

void loadSounds(Subject owner, const std::string& dir, const std::vector<SoundDescription>& soundsInit,
                LoadOptions options) {
  DisplayObject* obj = owner.get();
  if (!obj) return;
  auto& table = obj->attach<SoundsTable>();
  for (const SoundDescription& description : soundsInit) {
    table.entries.push_back(std::make_shared<SoundEntry>(obj->runtime(), description, dir));
    if (!options.loadSoundsOnly) table.entries.back()->complete();
  }
  // The flag covers the whole table, so a load of this kind also silences the entries loaded
  // earlier.
  table.isIncomplete = options.loadSoundsOnly;
}

void completeSoundTable(Subject owner) {
  SoundsTable* table = owner.find<SoundsTable>();
  // Clears the flag while testing it, so a second call finds nothing to do.
  if (!table || !std::exchange(table->isIncomplete, false)) return;
  for (const auto& entry : table->entries) entry->complete();
}

void unloadSounds(Subject owner) {
  if (DisplayObject* obj = owner.get()) obj->detach<SoundsTable>();
}

PlayResult playSound(Subject owner, std::string_view id, PlayRequest request) {
  const auto entry = findEntry(owner, id);
  return entry ? entry->play(std::move(request)) : PlayResult{};
}

void stopSound(Subject owner, std::string_view id, const StopRequest& request) {
  if (const auto entry = findEntry(owner, id)) entry->stop(request);
}

// SoundEntry::stop() ends its plays through this as well; the entry learns of the end from the
// callback it gave the mixer.
void stopSound(Runtime& runtime, int channel, Ms fadeOut) { runtime.mixer().fadeOut(channel, fadeOut); }

void stopAllSounds(Subject owner) {
  const Entries* entries = playableEntries(owner);
  if (!entries) return;
  // Walks a copy, since a stop's callback may load or unload sounds of this owner and change the
  // list.
  for (const auto& entry : Entries(*entries)) entry->stop({});
}

bool isSoundPlaying(Subject owner, std::string_view id) {
  const auto entry = findEntry(owner, id);
  return entry && entry->isPlaying();
}

void setVolume(Subject owner, std::string_view id, float volume, Ms fadeTime) {
  if (const auto entry = findEntry(owner, id)) entry->setVolume(volume, fadeTime);
}

}  // namespace wz
