#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "levels/cellInfo.h"
#include "runtime/system/device.h"

namespace wz {

// The vocabulary of level files: every named element entry.
class ElementDictionary {
 public:
  struct Entry {
    CellInfo info;
    std::optional<int> chapter;  // the only one whose castle sheet has its frames; absent: any chapter
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  // The platform decides how columns are blended.
  explicit ElementDictionary(Platform platform);

  // Also knows the entries that carry a number: "lift:9" climbs 9 cells, "mirror:-18" is tilted by -18 degrees.
  std::optional<Entry> find(std::string_view name) const;

  const Entries& entries() const { return entries_; }

 private:
  Entries entries_;
};

}  // namespace wz
