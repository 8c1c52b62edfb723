#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/display/sprite.h"

namespace wz {

// Names one packed sheet; its frame table is baked beside the image. There is a constant for each sheet, and its
// sequences are a table next to it:
//
//   constexpr SheetDescription b_gearSprite{"gearSprite", "blocks/gear/gears.png"};
//   DisplayObject& wheel = b_gearSprite.createSingleObj(*this, "gear");
struct SheetDescription {
  std::string_view name;  // for error lines
  std::string_view png;

  // Loaded on first use, and shared while anything shows one of its frames.
  SheetPtr getSheet(Runtime& runtime) const;
  // Counted from 1. An unknown name prints an error line in every build.
  std::optional<int> getFrameIndex(Runtime& runtime, std::string_view frameName) const;

  // An Image of one frame; for an unknown name, the error line and an empty group.
  DisplayObject& createSingleObj(Group& parent, std::string_view frameName) const;
  // It stands on the first frame of the first sequence until it is played.
  Sprite& createSprite(Group& parent, const std::vector<Sequence>& sequences) const;
};

}  // namespace wz
