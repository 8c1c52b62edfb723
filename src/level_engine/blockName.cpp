/*
 * Gives the text of a block name: the element kinds are passed on to their own `toString`, and the
 * rest are looked up by their distance from `emptyBody`.
 */
#include "level_engine/blockName.h"

#include <array>
#include <cstddef>

namespace wz {

std::string_view toString(BlockName name) {
  constexpr auto kFirstOtherName = static_cast<std::size_t>(BlockName::emptyBody);
  if (static_cast<std::size_t>(name) < kFirstOtherName) return toString(static_cast<ElementKind>(name));
  constexpr auto kOtherNames =
      std::to_array<std::string_view>({"emptyBody", "lamp", "chapter2Triangle", "entrance", "gift", "character",
                                       "crocBody", "activeMirror", "border", "rackBox", "unnamed"});
  // Checks the count only; the texts must also follow the enum's order.
  static_assert(kFirstOtherName + kOtherNames.size() == static_cast<std::size_t>(BlockName::unnamed) + 1);
  return kOtherNames[static_cast<std::size_t>(name) - kFirstOtherName];
}

}  // namespace wz
