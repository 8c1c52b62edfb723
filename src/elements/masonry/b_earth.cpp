/*
 * Builds a static block of ground or wall that collides with everything. An entry of type
 * "emptyBody" gets no picture, lets the sun through and is silent when hit; the rest draw the
 * frame they name.
 */
#include "elements/masonry/b_earth.h"

#include "elements/cellBody.h"
#include "elements/masonry/masonryPicture.h"

namespace wz {
namespace {

constexpr std::string_view kDefaultType = "block_yellow";
constexpr float kEmptyBodyDrop = 15;  // keeps it below the surface of a drawbridge that lies over it

}  // namespace

Earth::Earth(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
  const CellInfo& entry = args.cellInfo;
  myType = BlockType::stillBlock;
  if (entry.type == "emptyBody") {
    myName = BlockName::emptyBody;
    forSun = ForSun::transparent;
    noSoundOnHit = true;
    offsetInCell.y = kEmptyBodyDrop;
  } else {
    addMasonryPicture(*this, entry, frameOf(entry, kDefaultType)).setRotation(entry.rot);
    offsetInCell.x = entry.offX;
  }
  // Follows the branches because the outline is built from the offset they set.
  addPhBody({.obj = *this,
             .bodyData = cellBodyData(offsetInCell.x, offsetInCell.y),
             .xScale = entry.xSc,
             .yScale = entry.ySc,
             .filter = filterWithAll,
             .isStatic = true});
}

}  // namespace wz
