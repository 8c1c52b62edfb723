#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bodyParts/catalogue.h"
#include "runtime/display/group.h"
#include "runtime/display/image.h"

// Single body parts: as a character wears them, and on their own as tiles, dragged copies and gifts.
namespace wz {

class Profile;

// Draws a frame of the characters screen's own sheet in a parent. It is asked for "shadow" and "question_mark".
using SpriteMaker = std::function<DisplayObject&(Group& parent, std::string_view frameName)>;

// One picture of a part.
class PartSprite : public Image {
 public:
  PartSprite(Spawn spawn, PicturePtr picture, PartType partType, const BodyPartEntry& part,
             std::optional<PartPose> pose);

  const PartType type;
  const BodyPartEntry& entry;             // has its `id` and, for a prop, its `propSub`
  const std::optional<PartPose> subType;  // absent for props, legs and mouths
};

// Each is placed as the catalogue says for its purpose.
PartSprite& createPartSprite(Group& parent, PartType type, const BodyPartEntry& entry, std::optional<PartPose> pose,
                             PartPurpose purpose);
PartSprite& createMouthSprite(Group& parent, const BodyPartEntry& mouth, MouthShape shape);

// A wearable part on its own.
class PartGroup : public Group {
 public:
  // The index of a tile's first picture. Before it lies the unseen oval that takes its touches.
  static constexpr int kTileFirstIndex = 1;

  PartGroup(Spawn spawn, PartType partType, const BodyPartEntry& part);

  const PartType type;
  const std::string id;
  const std::optional<PropSlot> propSub;
  std::vector<PartSprite*> sprites;  // its own children, back to front; none on a locked tile
  int num = 0;                       // a tile's place in the player's order, from 1
  bool locked = false;
};

// `purpose` is `menuBodyParts` (a tile), `cloneObject` or `gift`.
PartGroup& createBodyPart(Group& parent, PartType type, std::string_view id, PartPurpose purpose);

// A tile for every part of the type, in the player's order: first the won parts, then question marks.
std::vector<PartGroup*> createAllMenuBodyPartsOfType(Group& parent, const Profile& profile, PartType type,
                                                     const SpriteMaker& createObjFromSprite);

SheetPtr getBodyPartSheet(Runtime& runtime, PartType type);

}  // namespace wz
