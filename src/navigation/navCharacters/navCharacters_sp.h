#pragma once

#include "foundation/sprites.h"

namespace wz {

inline constexpr SheetDescription navCharacters_sp{"navCharacters_sp",
                                                   "navigation/myImages/navCharacters/char_selection.png"};

// The `SpriteMaker` of tiles and menu characters.
inline DisplayObject& createObjFromSprite(Group& parent, std::string_view frameName) {
  return navCharacters_sp.createSingleObj(parent, frameName);
}

}  // namespace wz
