/*
 * Builds static towers, roofs and corner pieces whose body comes from the outline table for their
 * frame. The same resolved frame name selects the picture, the body and any flags. Flags are added
 * hanging still and start to wave in initBlockInMatrix.
 */
#include "elements/masonry/b_ornamentSolid.h"

#include "elements/cellBody.h"
#include "elements/masonry/b_flag.h"
#include "elements/masonry/masonryPicture.h"
#include "elements/masonry/solidOutlines.h"
#include "level_engine/commonLevel.h"

namespace wz {
namespace {

constexpr std::string_view kDefaultType = "block_towerSingle";

struct FlagPlace {
  std::string_view tower;
  Vec2 position;  // of the pillar's foot, from the cell's centre
};

// A tower has one row for each of its flags, so a quad tower is listed twice.
constexpr FlagPlace kFlagPlaces[]{
    {"block_towerSingle", {-110, -218}},   {"block_towerQuad", {-110, -218}},
    {"block_towerQuad", {770, -218}},      {"block_towerpinkSingle", {-111, -200}},
    {"block_towerpinkQuad", {-111, -200}}, {"block_towerpinkQuad", {775, -200}},
};

}  // namespace

OrnamentSolid::OrnamentSolid(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
  const CellInfo& entry = args.cellInfo;
  const std::string_view type = frameOf(entry, kDefaultType);
  myType = BlockType::stillBlock;
  backOfSun = entry.backOfSun;
  if (entry.transparentForSun) forSun = ForSun::transparent;
  if (type == "block_pinkTriangleSingle_grad" || type == "block_blackTriangleSingle_grad") {
    myName = BlockName::chapter2Triangle;
  }

  DisplayObject& picture = addMasonryPicture(*this, entry, type);
  picture.setPosition(entry.offX, entry.offY);
  picture.setRotation(entry.rot);
  // Runs through the whole table without stopping at a match, or a quad tower would lose its
  // second flag.
  for (const auto& [tower, position] : kFlagPlaces) {
    if (tower != type) continue;
    flags_.push_back(&add<Flag>({.x = position.x, .y = position.y, .colorOfChapter = commonLevel().activeChapterNum}));
    if (position.x < 0) flags_.back()->setXScale(-1);  // away from the roof
  }

  // The body can be scaled apart from the picture: an axis without a scale of its own takes the
  // picture's.
  addPhBody({.obj = *this,
             .bodyData = solidOutline(type, entry.phOffsetX),
             .xScale = entry.phScaleX.value_or(entry.xSc),
             .yScale = entry.phScaleY.value_or(entry.ySc),
             .filter = filterWithAll,
             .isStatic = true,
             .friction = kWallFriction});
}

void OrnamentSolid::initBlockInMatrix() {
  for (Flag* flag : flags_) flag->startAnim();
}

}  // namespace wz
