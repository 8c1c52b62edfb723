#pragma once

#include <initializer_list>
#include <string_view>

#include "levels/cellInfo.h"

namespace wz {

// What the level engine and the other pieces know an object by.
enum class BlockName {
  // The element kinds, in the order of `ElementKind`. A block starts out with its kind as its name.
  WZ_ELEMENT_KINDS(WZ_ENUMERATOR)

  // Blocks that go by another name than their kind's.
  emptyBody,
  lamp,
  chapter2Triangle,
  entrance,
  gift,
  character,

  // Bodies that are no blocks.
  crocBody,
  activeMirror,
  border,
  rackBox,
  unnamed,  // hitting it makes no sound
};

constexpr BlockName nameOfKind(ElementKind kind) { return static_cast<BlockName>(kind); }

std::string_view toString(BlockName name);

// A set of names that costs nothing to pass around: `{BlockName::hatch, BlockName::hatchBase}`.
class BlockNames {
 public:
  constexpr BlockNames() = default;
  constexpr BlockNames(std::initializer_list<BlockName> names) {
    for (const BlockName name : names) bits_ |= bit(name);
  }

  constexpr bool contains(BlockName name) const { return (bits_ & bit(name)) != 0; }

 private:
  static constexpr unsigned long long bit(BlockName name) { return 1ULL << static_cast<int>(name); }

  unsigned long long bits_ = 0;
};

}  // namespace wz
