#include "profiles/userProfiles.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "levels/levels.h"
#include "profiles/profileFile.h"
#include "runtime/core/log.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

constexpr int kSlots = Settings::getMaxNumProfiles();

// Far beyond what a profile with every chapter, character and collectible takes.
constexpr std::size_t kLargestProfileFile = std::size_t{1} << 20;

std::string fileName(int id) { return "profile" + std::to_string(id) + ".json"; }

ProfileRecord defaultRecord(const ProfileContext& context) {
  ProfileRecord record{.gameDifficulty = context.settings.getDifficultyMode(),
                       .musicEnabled = context.settings.getMusicEnabled()};
  for (const Difficulty difficulty : kDifficulties)
    record.progress[difficulty].puzzleProgressTable.resize(context.levels.getTotalChapters(difficulty));
  return record;
}

}  // namespace

UserProfiles::UserProfiles(Files& files, const ProfileContext& context)
    : files_(files), context_(context), slots_(kSlots) {}

void UserProfiles::loadProfiles() {
  for (int id = 1; id <= kSlots && context_.settings.loadFromFile; ++id) {
    // A save cut short leaves its draft, which is never the player's progress.
    files_.removeDrafts(fileName(id));
    if (loadSlot(id) && activeID_ == 0) activeID_ = id;
  }
  if (getAvailableProfileIDs().empty() && !createNewProfile()) {
    // Every file is there but none can be opened: a player of this run alone.
    slots_.front().profile.emplace(context_, 1, defaultRecord(context_));
    activeID_ = 1;
  }
  if (activeID_ == 0) activeID_ = getAvailableProfileIDs().front();
  for (int id = 1; id <= kSlots && context_.settings.loadFromFile; ++id) noteRepairs(id);
  saveProfiles();
}

// Answers whether the file claims to hold the active player.
bool UserProfiles::loadSlot(int id) {
  Slot& slot = slots_[id - 1];
  FileContents found = files_.readWhole(fileName(id), Folder::documents, kLargestProfileFile);
  // Not the player's to lose: it may be another user's, or the disk's fault, and be readable another day.
  if (found.fault == ReadFault::cannotOpen || found.fault == ReadFault::failed) {
    slot.fileIsUnopenable = true;
    context_.log.print("ERROR: {} cannot be read, so it is left as it is and its player sits out this run",
                       files_.path(fileName(id), Folder::documents));
    return false;
  }
  slot.savedText = std::move(found.text).value_or("");
  auto file = decodeProfileFile(slot.savedText, defaultRecord(context_));
  slot.fileIsDamaged = found.fault == ReadFault::tooLarge || (!file && found.fault == ReadFault::none);
  if (!file || !file->record) return false;
  slot.profile.emplace(context_, id, std::move(*file->record));
  return file->isActive;
}

// Whatever loading changed in a file that held a profile or a free slot.
void UserProfiles::noteRepairs(int id) {
  Slot& slot = slots_[id - 1];
  if (slot.savedText.empty() || slot.fileIsDamaged || slot.fileIsUnopenable) return;
  const std::string text = encodeProfileFile(slot.profile ? &slot.profile->record() : nullptr, id == activeID_);
  const std::vector<std::string> keys = changedKeys(slot.savedText, text);
  if (keys.empty()) return;
  slot.keepsFileAsFound = true;
  context_.log.print("{} held what had to be changed on loading: {}", fileName(id), fmt::join(keys, ", "));
}

void UserProfiles::saveProfiles(const SaveRequest& request) {
  for (int id = 1; id <= kSlots && context_.settings.loadFromFile; ++id) {
    if (!request.activeOnly || id == activeID_) saveSlot(id, request.skipCheck);
  }
}

// After a failure the file is as it was and `savedText` still says so, which makes the next save try again.
void UserProfiles::saveSlot(int id, bool skipCheck) {
  Slot& slot = slots_[id - 1];
  if (slot.fileIsUnopenable) return;
  std::string text = encodeProfileFile(slot.profile ? &slot.profile->record() : nullptr, id == activeID_);
  if (!skipCheck && text == slot.savedText) return;

  const std::string name = fileName(id);
  if (slot.fileIsDamaged && files_.renameAside(name)) {
    context_.log.print("{} could not be read and has been put aside", name);
    slot.fileIsDamaged = false;
  }
  if (slot.fileIsDamaged || !keepFileAsFound(id) || !files_.write(name, text)) {
    context_.log.print("ERROR: {} could not be saved", files_.path(name, Folder::documents));
    return;
  }
  slot.savedText = std::move(text);
}

bool UserProfiles::keepFileAsFound(int id) {
  Slot& slot = slots_[id - 1];
  if (!slot.keepsFileAsFound) return true;
  const auto copy = files_.keepCopy(fileName(id), "before-repair", slot.savedText);
  if (!copy) return false;
  context_.log.print("{} is kept as it was found in {}", fileName(id), *copy);
  slot.keepsFileAsFound = false;
  return true;
}

// A file that could not be opened keeps its slot.
std::optional<int> UserProfiles::freeSlot() const {
  for (int id = 1; id <= kSlots; ++id) {
    if (!find(id) && !slots_[id - 1].fileIsUnopenable) return id;
  }
  return std::nullopt;
}

bool UserProfiles::createNewProfile() {
  const std::optional<int> id = freeSlot();
  if (!id) return false;
  slots_[*id - 1].profile.emplace(context_, *id, defaultRecord(context_));
  activeID_ = *id;
  return true;
}

bool UserProfiles::changeActiveProfile(int id) {
  if (!find(id) || id == activeID_) return false;
  activeID_ = id;
  return true;
}

bool UserProfiles::deleteProfile(std::optional<int> id) {
  const int deleted = id.value_or(activeID_);
  if (!find(deleted) || getAvailableProfileIDs().size() == 1) return false;
  slots_[deleted - 1].profile.reset();
  if (deleted == activeID_) {
    // The nearest player before it takes over, or else the first one.
    const std::vector<int> ids = getAvailableProfileIDs();
    const auto after = std::upper_bound(ids.begin(), ids.end(), deleted);
    activeID_ = after == ids.begin() ? *after : *(after - 1);
  }
  return true;
}

Profile& UserProfiles::active() { return slots_.at(activeID_ - 1).profile.value(); }
const Profile& UserProfiles::active() const { return slots_.at(activeID_ - 1).profile.value(); }

Profile* UserProfiles::find(int id) { return const_cast<Profile*>(std::as_const(*this).find(id)); }

const Profile* UserProfiles::find(int id) const {
  return id >= 1 && id <= kSlots && slots_[id - 1].profile ? &*slots_[id - 1].profile : nullptr;
}

std::vector<int> UserProfiles::getAvailableProfileIDs() const {
  std::vector<int> ids;
  for (int id = 1; id <= kSlots; ++id) {
    if (find(id)) ids.push_back(id);
  }
  return ids;
}

}  // namespace wz
