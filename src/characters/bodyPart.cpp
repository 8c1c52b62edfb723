/*
 * Builds the pictures of a character's parts, for the character in play and for the tiles of the
 * parts menu. createBodyPart looks up the catalogue entry, makes an empty PartGroup and fills it
 * with the sprites its type calls for, each placed by its entry, pose and purpose.
 * createAllMenuBodyPartsOfType goes through the profile's order and makes such a part for each one
 * won, and a question mark for the rest.
 */
#include "characters/bodyPart.h"

#include <utility>

#include "bodyParts/frameNames.h"
#include "foundation/common/assetFolders.h"
#include "profiles/profile.h"
#include "runtime/display/artLibrary.h"
#include "runtime/display/shapes.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kTileTouchRadius = 115;
constexpr float kTileTouchStretch = 1.3f;
constexpr float kQuestionMarkAlpha = 0.4f;
constexpr Blend kQuestionMarkBlend{.srcColor = BlendFactor::srcColor,
                                   .srcAlpha = BlendFactor::dstColor,
                                   .dstColor = BlendFactor::dstAlpha,
                                   .dstAlpha = BlendFactor::srcAlphaSaturate};

PicturePtr partPicture(const Group& parent, PartType type, std::string_view frame) {
  return parent.runtime().art().frame(getBodyPartSheet(parent.runtime(), type), frame);
}

PartSprite& placed(PartSprite& sprite, PartPurpose purpose) {
  // Reads the entry and pose from the sprite itself, so both have to be set before it is placed.
  const PartTransform transform = transformFor(sprite.entry.placement(sprite.subType), purpose);
  sprite.setPosition(transform.x, transform.y);
  sprite.setScale(transform.xScale, transform.yScale);
  return sprite;
}

PartGroup& createEmptyPart(Group& parent, PartType type, const BodyPartEntry& entry, PartPurpose purpose) {
  auto& part = parent.add<PartGroup>(type, entry);
  if (purpose == PartPurpose::menuBodyParts) {
    // The touch area is invisible but can be hit, and it is wider than high: 115 * 1.3 = 149.5 to
    // each side. Added before the sprites, it is the first child of the tile.
    auto& touchArea = part.add<Circle>(kTileTouchRadius);
    touchArea.setXScale(kTileTouchStretch);
    touchArea.setAlpha(0);
    touchArea.setHitTestable(true);
  }
  return part;
}

PartGroup& createLockedTile(Group& parent, PartType type, std::string_view id, const SpriteMaker& createObjFromSprite) {
  const BodyPartEntry& entry = getCatalogueEntry(type, id, parent.runtime().log());
  PartGroup& tile = createEmptyPart(parent, type, entry, PartPurpose::menuBodyParts);
  // A locked tile knows its type and id like any other, but its list of sprites stays empty, as
  // the mark is not one of them.
  tile.locked = true;
  DisplayObject& mark = createObjFromSprite(tile, "question_mark");
  mark.setAlpha(kQuestionMarkAlpha);
  mark.setBlend(kQuestionMarkBlend);
  return tile;
}

}  // namespace

SheetPtr getBodyPartSheet(Runtime& runtime, PartType type) {
  return runtime.art().sheet((charactersDir + "bodyParts/").append(partSheetName(type)).append(".png"));
}

PartSprite::PartSprite(Spawn spawn, PicturePtr picture, PartType partType, const BodyPartEntry& part,
                       std::optional<PartPose> pose)
    : Image(spawn, std::move(picture)), type(partType), entry(part), subType(pose) {}

PartSprite& createPartSprite(Group& parent, PartType type, const BodyPartEntry& entry, std::optional<PartPose> pose,
                             PartPurpose purpose) {
  // A part in the mouth slot takes the frame of the round pose whatever was asked for. The sprite
  // keeps the pose it was given, and its placement goes by that one.
  const std::string frame = partFrameName(type, entry.id, entry.propSub == PropSlot::mouth ? PartPose::round : pose);
  return placed(parent.add<PartSprite>(partPicture(parent, type, frame), type, entry, pose), purpose);
}

PartSprite& createMouthSprite(Group& parent, const BodyPartEntry& mouth, MouthShape shape) {
  // The picture may come from another entry than the mouth's own. The sprite then carries that
  // entry, so the placement fits the picture that is shown.
  const BodyPartEntry& source = mouthShapeSource(mouth, shape);
  PicturePtr picture = partPicture(parent, PartType::mouths, mouthFrameName(source, shape));
  return placed(parent.add<PartSprite>(std::move(picture), PartType::mouths, source, std::nullopt),
                PartPurpose::playCharacter);
}

PartGroup::PartGroup(Spawn spawn, PartType partType, const BodyPartEntry& part)
    : Group(spawn), type(partType), id(part.id), propSub(part.propSub) {}

PartGroup& createBodyPart(Group& parent, PartType type, std::string_view id, PartPurpose purpose) {
  const BodyPartEntry& entry = getCatalogueEntry(type, id, parent.runtime().log());
  PartGroup& part = createEmptyPart(parent, type, entry, purpose);
  const auto draw = [&](std::optional<PartPose> pose) {
    // The group owns the sprites; the list just points to them, in the order they were drawn.
    part.sprites.push_back(&createPartSprite(part, type, entry, pose, purpose));
  };
  switch (type) {
    case PartType::bodies:
      draw(PartPose::round);
      break;
    case PartType::hats:
      draw(PartPose::oval);
      break;
    case PartType::hair:
      // Hair can consist of two sprites, one or none, depending on the entry. The back goes in
      // before the oval one, which fixes their order in the group and in the list.
      if (entry.back) draw(PartPose::back);
      if (entry.oval) draw(PartPose::oval);
      break;
    default:
      draw(std::nullopt);
  }
  return part;
}

std::vector<PartGroup*> createAllMenuBodyPartsOfType(Group& parent, const Profile& profile, PartType type,
                                                     const SpriteMaker& createObjFromSprite) {
  std::vector<PartGroup*> tiles;
  for (const std::string& id : profile.getProfilePartOrder(type)) {
    // Counts from 1 and is taken before the tile joins the list. With three parts won, tiles 1 to
    // 3 show their part and the fourth is the first locked one.
    const int num = static_cast<int>(tiles.size()) + 1;
    PartGroup& tile = num > profile.getWonNum(type) ? createLockedTile(parent, type, id, createObjFromSprite)
                                                    : createBodyPart(parent, type, id, PartPurpose::menuBodyParts);
    tile.num = num;
    tiles.push_back(&tile);
  }
  return tiles;
}

}  // namespace wz
