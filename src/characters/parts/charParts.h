#pragma once

#include <string_view>

#include "characters/bodyPart.h"
#include "characters/parts/charEye.h"
#include "characters/parts/charMouth.h"
#include "profiles/charData.h"

namespace wz {

enum class BodyState { oval, round };  // standing on its legs, or rolled up

// The picture of a character: the one child of a menu character or of the level character. It stands when it is made.
// Its origin is the centre of the trunk, which is 183 units wide; the feet end about 100 below.
class CharParts : public Group {
 public:
  // `purpose` is `playCharacter`, which has both poses, or `menuCharacter`, which only stands.
  CharParts(Spawn spawn, const CharData& charData, PartPurpose purpose);

  // For the four wearable types. A part replaces the one of its kind; the legs and the mouth follow.
  void wear(PartType type, std::string_view id);
  // `id` tells which slot a prop is taken from. A body stays on.
  void takeOff(PartType type, std::string_view id);

  BodyState bodyState() const { return bodyState_; }
  // Standing up again drops the legs in again. Rolling up does nothing the second time, or in a menu.
  void switchToOval();
  void switchToRound();
  // Puts it there, from where it glides back to the place of its pose.
  void settleFrom(Vec2 position);

  Group& legL;
  Group& legR;
  Group& body;  // all that is above the legs; the expressions tilt it and make it bob
  Group& eyesGr;
  CharEye& eyeL;
  CharEye& eyeR;
  CharMouth& mouth;

  // Each is null while it is not worn, or the part has no such picture.
  Ref<PartSprite> bodyRound, bodyOval;
  Ref<PartSprite> hairBack, hairRound, hairOval;
  Ref<PartSprite> hatRound, hatOval;
  Ref<PartSprite> propsGlasses, propsNose;
  Ref<PartSprite> legLNormal, legRNormal;

 private:
  // Each takes the part off when given null.
  void setBody(const BodyPartEntry* entry);
  void setHair(const BodyPartEntry* entry);
  void setHat(const BodyPartEntry* entry);
  void setProp(PropSlot slot, const BodyPartEntry* entry);

  void replace(Ref<PartSprite>& sprite, PartType type, const BodyPartEntry* entry, std::optional<PartPose> pose);
  const BodyPartEntry& plainMouth() const;
  void updateLegs();
  void orderBodyLayers();
  void moveToPosePlace(Ms dur);

  PartPurpose purpose_;
  BodyState bodyState_ = BodyState::oval;
};

}  // namespace wz
