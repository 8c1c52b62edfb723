#pragma once

#include <string_view>

#include "castles/castleSheets.h"
#include "level_engine/block.h"

namespace wz {

inline std::string_view frameOf(const CellInfo& entry, std::string_view byDefault) {
  return entry.type.empty() ? byDefault : entry.type;
}

// Adds a frame of the entry's sheet to the block, at the entry's scale.
inline DisplayObject& addMasonryPicture(Block& block, const CellInfo& entry, std::string_view frame) {
  DisplayObject& picture = entry.sheet == CastleSheet::art ? block.sheets().createObjFromArtSprite(block, frame)
                                                           : block.sheets().createObjFromCastleSprite(block, frame);
  picture.setScale(picture.xScale() * entry.xSc, picture.yScale() * entry.ySc);
  return picture;
}

}  // namespace wz
