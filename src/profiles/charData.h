#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wz {

// A character as a profile stores it: the ids of the parts it wears.
struct CharData {
  std::string bodies{};
  std::optional<std::string> hair{};
  std::optional<std::string> hats{};
  std::vector<std::string> props{};  // at most one for each slot

  bool operator==(const CharData&) const = default;
};

// The character that a new player has and that the characters screen adds.
CharData getSimpleChar();

}  // namespace wz
