#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profiles/profile.h"

namespace wz {

class Files;

struct SaveRequest {
  bool activeOnly = false;
  bool skipCheck = false;  // write even what has not changed
};

// The players of this device: six slots, counted from 1, each with a file in the documents folder. Once loaded, at
// least one slot holds a profile and exactly one profile is the active one. Only `saveProfiles` and `loadProfiles`
// write.
class UserProfiles {
 public:
  UserProfiles(Files& files, const ProfileContext& context);

  // Once, after the chapter index is built and before anything else here.
  void loadProfiles();
  void saveProfiles(const SaveRequest& request = {});

  // Fills the first free slot and makes it the active one. False when none is free.
  bool createNewProfile();
  // False when the slot is free or already active.
  bool changeActiveProfile(int id);
  // The active player by default. False for a free slot and for the last player.
  bool deleteProfile(std::optional<int> id = {});

  // A profile stays where it is until it is deleted.
  Profile& active();
  const Profile& active() const;
  // Null for a free slot.
  Profile* find(int id);
  const Profile* find(int id) const;

  int getActiveProfileID() const { return activeID_; }
  std::vector<int> getAvailableProfileIDs() const;

 private:
  struct Slot {
    std::optional<Profile> profile;
    std::string savedText;          // what the file is known to hold
    bool fileIsDamaged = false;     // and still has to be put aside
    bool fileIsUnopenable = false;  // so it is left as it is for the whole run
    bool keepsFileAsFound = false;  // loading changed what it held: a copy is kept before it is written
  };

  bool loadSlot(int id);
  void noteRepairs(int id);
  void saveSlot(int id, bool skipCheck);
  // Copies the file as it was found beside it; false when that cannot be done.
  bool keepFileAsFound(int id);
  std::optional<int> freeSlot() const;

  Files& files_;
  ProfileContext context_;
  std::vector<Slot> slots_;
  int activeID_ = 0;
};

}  // namespace wz
