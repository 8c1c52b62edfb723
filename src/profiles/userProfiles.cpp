#include "profiles/userProfiles.h"

#include <algorithm>
#include <utility>

#include "profiles/profileFile.h"
#include "runtime/core/log.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

constexpr int kSlots = Settings::getMaxNumProfiles();

std::string fileName(int id) { return "profile" + std::to_string(id) + ".json"; }

ProfileRecord defaultRecord(const Settings& settings) {
  return {.gameDifficulty = settings.getDifficultyMode(), .musicEnabled = settings.getMusicEnabled()};
}

}  // namespace

UserProfiles::UserProfiles(Files& files, const ProfileContext& context)
    : files_(files), context_(context), slots_(kSlots) {}

void UserProfiles::loadProfiles() {
  for (int id = 1; id <= kSlots && context_.settings.loadFromFile; ++id) {
    if (loadSlot(id) && activeID_ == 0) activeID_ = id;
  }
  if (getAvailableProfileIDs().empty()) createNewProfile();
  if (activeID_ == 0) activeID_ = getAvailableProfileIDs().front();
  saveProfiles();
}

// Answers whether the file claims to hold the active player.
bool UserProfiles::loadSlot(int id) {
  Slot& slot = slots_[id - 1];
  slot.savedText = files_.read(fileName(id), Folder::documents).value_or("");
  auto file = decodeProfileFile(slot.savedText, defaultRecord(context_.settings));
  slot.fileIsDamaged = !file && files_.exists(fileName(id), Folder::documents);
  if (!file || !file->record) return false;
  slot.profile.emplace(context_, id, std::move(*file->record));
  return file->isActive;
}

void UserProfiles::saveProfiles(const SaveRequest& request) {
  for (int id = 1; id <= kSlots && context_.settings.loadFromFile; ++id) {
    if (!request.activeOnly || id == activeID_) saveSlot(id, request.skipCheck);
  }
}

// After a failure the file is as it was and `savedText` still says so, which makes the next save try again.
void UserProfiles::saveSlot(int id, bool skipCheck) {
  Slot& slot = slots_[id - 1];
  std::string text = encodeProfileFile(slot.profile ? &slot.profile->record() : nullptr, id == activeID_);
  if (!skipCheck && text == slot.savedText) return;

  const std::string name = fileName(id);
  if (slot.fileIsDamaged && files_.renameAside(name)) {
    context_.log.print("{} could not be read and has been put aside", name);
    slot.fileIsDamaged = false;
  }
  if (slot.fileIsDamaged || !files_.write(name, text)) {
    context_.log.print("ERROR: {} could not be saved", files_.path(name, Folder::documents));
    return;
  }
  slot.savedText = std::move(text);
}

bool UserProfiles::createNewProfile() {
  for (int id = 1; id <= kSlots; ++id) {
    if (find(id)) continue;
    slots_[id - 1].profile.emplace(context_, id, defaultRecord(context_.settings));
    activeID_ = id;
    return true;
  }
  return false;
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
