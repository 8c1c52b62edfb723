/*
 * Gives element kinds and sides their words and searches the entries that share a cell.
 */
#include "levels/cellInfo.h"

#include <algorithm>
#include <array>

namespace wz {

std::string_view toString(ElementKind kind) {
#define WZ_WORD(name) #name,
  static constexpr auto kWords = std::to_array<std::string_view>({WZ_ELEMENT_KINDS(WZ_WORD)});
#undef WZ_WORD
  return kWords[static_cast<std::size_t>(kind)];
}

std::string_view toString(Side side) {
  // The order must match Side, whose value is the index: bottom is 2 and top is 3.
  static constexpr std::array<std::string_view, 4> kWords{"left", "right", "bottom", "top"};
  return kWords[static_cast<std::size_t>(side)];
}

const CellInfo* findEntry(const CellEntries& entries, ElementKind kind) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const CellInfo& entry) { return entry.bl == kind; });
  // Points into the given vector, so it holds only until that vector changes or goes.
  return found == entries.end() ? nullptr : &*found;
}

bool isMasonry(const CellInfo& entry) {
  return entry.bl == ElementKind::earth || entry.bl == ElementKind::ornamentSolid;
}

bool holdsMasonry(const CellEntries& entries) { return std::any_of(entries.begin(), entries.end(), isMasonry); }

}  // namespace wz
