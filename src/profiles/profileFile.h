#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profiles/profileRecord.h"

namespace wz {

// What a slot's file holds.
struct ProfileFile {
  std::optional<ProfileRecord> record{};  // absent: the slot is free
  bool isActive = false;
};

// Nothing when the text is not a profile file at all. A value that is missing or of the wrong type keeps its default;
// ranges are left for `Profile` to repair.
std::optional<ProfileFile> decodeProfileFile(std::string_view text, const ProfileRecord& defaults);

// A null record makes a free slot's file.
std::string encodeProfileFile(const ProfileRecord* record, bool isActive);

}  // namespace wz
