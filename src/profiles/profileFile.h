#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/profileRecord.h"

namespace wz {

// What a slot's file holds.
struct ProfileFile {
  std::optional<ProfileRecord> record{};  // absent: the slot is free
  bool isActive = false;
};

// Nothing when the text is not a profile file at all. A value that is missing or of the wrong type keeps its default;
// ranges are left for `Profile` to repair. A progress table that is no list keeps the default's.
std::optional<ProfileFile> decodeProfileFile(std::string_view text, const ProfileRecord& defaults);

// The keys of two profile files whose values differ, or that only one of them has: what a rewrite would change.
std::vector<std::string> changedKeys(std::string_view before, std::string_view after);

// A null record makes a free slot's file.
std::string encodeProfileFile(const ProfileRecord* record, bool isActive);

}  // namespace wz
