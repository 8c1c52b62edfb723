#pragma once

#include <array>
#include <string_view>

#include "foundation/collectibleKind.h"
#include "foundation/sprites.h"

namespace wz {

// Brick backs, lines, smudges and patterns, which every castle tints in its own colours.
inline constexpr SheetDescription castle_art_elements{"castle_art_elements", "castles/castle_art.png"};
// All that is not masonry: sweets, the key, gates, the lift, the drawbridge, bats and spiders.
inline constexpr SheetDescription castle_common_elements{"castle_common_elements", "castles/castle_common.png"};
// The masonry of one chapter's castle.
const SheetDescription& castleElements(int chapter);

// The three sheets that a chapter is drawn from, kept loaded for as long as this lives. Each maker adds its picture to
// `parent`; a frame that the sheet lacks is reported and gives an empty group.
class CastleSheets {
 public:
  CastleSheets(Runtime& runtime, int chapter);

  // Masonry comes a little oversized, so that neighbours leave no seam: multiply its scale, do not replace it.
  DisplayObject& createObjFromCastleSprite(Group& parent, std::string_view frameName) const;
  DisplayObject& createObjFromArtSprite(Group& parent, std::string_view frameName) const;
  DisplayObject& createObjFromCommonSprite(Group& parent, std::string_view frameName) const;
  // Bats have the sequences "fly", "hang" and "hangOpen"; spiders "simple" and "scared".
  Sprite& createSpriteFromCommonSprite(Group& parent, CollectibleKind kind) const;

 private:
  const SheetDescription& castle_;
  std::array<SheetPtr, 3> loaded_;
};

}  // namespace wz
