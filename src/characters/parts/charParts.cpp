/*
 * Puts a character's picture together from the parts it wears, and switches it between standing
 * and rolled up. The pictures for both poses exist side by side, so a switch just shows, hides or
 * fades them and moves the whole to the place of its pose. Each change of parts ends by choosing
 * the legs and stacking the layers anew, because a hat or hair can decide the legs and a new
 * sprite has to be put back in its layer. A menu character has no round pictures, so code that
 * touches them allows for null.
 */
#include "characters/parts/charParts.h"

#include <initializer_list>

#include "foundation/common/transitions.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kEyesScale = 0.737f;
constexpr Vec2 kRightLegPlace{32, 80};
constexpr float kLegDrop = 25;  // the legs come out of the body from this much higher
constexpr Ms kLegDropTime = 200ms;
constexpr float kOvalY = 0;
constexpr float kRoundY = 8;
constexpr Ms kPoseChangeTime = 250ms;
constexpr Ms kSettleTime = 120ms;
constexpr Ms kFadeTime = 120ms;

enum class Change { instant, fade };

void fadeBodyPart(const Ref<PartSprite>& part, float alpha, Change change) {
  // Parts that are not worn are skipped here, so callers pass any part unchecked.
  if (!part) return;
  if (change == Change::fade) return gradualAlpha({.obj = part, .v1 = alpha, .dur = kFadeTime});
  // A fade still running would go on changing the alpha after it is set.
  cancelTrans(part, alphaTransIndex);
  part->setAlpha(alpha);
}

void stack(std::initializer_list<DisplayObject*> backToFront) {
  // Each layer goes in front of those before it, so the last one named ends on top. Null layers
  // are skipped.
  for (DisplayObject* layer : backToFront) {
    if (layer) layer->toFront();
  }
}

}  // namespace

CharParts::CharParts(Spawn spawn, const CharData& charData, PartPurpose purpose)
    : Group(spawn),
      legL(add<Group>()),
      legR(add<Group>()),
      body(add<Group>()),
      eyesGr(body.add<Group>()),
      eyeL(eyesGr.add<CharEye>(CharEye::Which::left)),
      eyeR(eyesGr.add<CharEye>(CharEye::Which::right)),
      mouth(body.add<CharMouth>(defaultMouth())),
      purpose_(purpose) {
  // This also shrinks distances within the group: an eye at 41 stands about 30 units from the
  // middle.
  eyesGr.setScale(kEyesScale);
  legL.setPosition(-kRightLegPlace.x, kRightLegPlace.y);
  legR.setPosition(kRightLegPlace);

  wear(PartType::bodies, charData.bodies);
  if (charData.hair) wear(PartType::hair, *charData.hair);
  if (charData.hats) wear(PartType::hats, *charData.hats);
  for (const std::string& id : charData.props) wear(PartType::props, id);

  // New parts come with both poses showing, so the round ones are hidden here. Calling
  // `switchToOval` instead would play the drop of the legs.
  if (bodyRound) bodyRound->setVisible(false);
  fadeBodyPart(hairRound, 0, Change::instant);
  fadeBodyPart(hatRound, 0, Change::instant);
}

// ---- What it wears

void CharParts::wear(PartType type, std::string_view id) {
  const BodyPartEntry& entry = getCatalogueEntry(type, id, runtime().log());
  if (type == PartType::bodies) setBody(&entry);
  if (type == PartType::hair) setHair(&entry);
  if (type == PartType::hats) setHat(&entry);
  if (entry.propSub) setProp(*entry.propSub, &entry);
  updateLegs();
  orderBodyLayers();
}

void CharParts::takeOff(PartType type, std::string_view id) {
  if (type == PartType::hair) setHair(nullptr);
  if (type == PartType::hats) setHat(nullptr);
  // An `id` without a known slot counts as a mouth, which brings back the plain one.
  if (type == PartType::props) setProp(getPropSub(id).value_or(PropSlot::mouth), nullptr);
  updateLegs();
  orderBodyLayers();
}

void CharParts::setBody(const BodyPartEntry* entry) {
  replace(bodyRound, PartType::bodies, entry, PartPose::round);
  replace(bodyOval, PartType::bodies, entry, PartPose::oval);
}

void CharParts::setHair(const BodyPartEntry* entry) {
  // Hair need not have a picture for each pose. For a missing one `replace` gets null, so the old
  // hair's picture goes and nothing takes its place.
  const auto inPose = [entry](PartPose pose) { return entry && entry->inPose(pose) ? entry : nullptr; };
  replace(hairBack, PartType::hair, inPose(PartPose::back), PartPose::back);
  replace(hairRound, PartType::hair, inPose(PartPose::round), PartPose::round);
  replace(hairOval, PartType::hair, inPose(PartPose::oval), PartPose::oval);
}

void CharParts::setHat(const BodyPartEntry* entry) {
  replace(hatRound, PartType::hats, entry, PartPose::round);
  replace(hatOval, PartType::hats, entry, PartPose::oval);
  // Runs after the hat is replaced, since `plainMouth` reads `hatOval`. A mouth worn as a prop
  // outranks the hat's and stays.
  if (!mouth.fromProps()) mouth.wear(plainMouth());
}

void CharParts::setProp(PropSlot slot, const BodyPartEntry* entry) {
  if (slot == PropSlot::mouth) return mouth.wear(entry ? *entry : plainMouth());
  replace(slot == PropSlot::glasses ? propsGlasses : propsNose, PartType::props, entry, std::nullopt);
}

void CharParts::replace(Ref<PartSprite>& sprite, PartType type, const BodyPartEntry* entry,
                        std::optional<PartPose> pose) {
  if (sprite) sprite->remove();
  // Parts without a pose pass this test too, as an empty `pose` is not equal to `round`.
  const bool poseIsUsed = pose != PartPose::round || purpose_ == PartPurpose::playCharacter;
  if (entry && poseIsUsed) sprite = createPartSprite(body, type, *entry, pose, purpose_);
}

const BodyPartEntry& CharParts::plainMouth() const {
  if (!hatOval || !hatOval->entry.mouth) return defaultMouth();
  return getCatalogueEntry(PartType::mouths, *hatOval->entry.mouth, runtime().log());
}

// The hat has the first say, then the hair, then the body.
void CharParts::updateLegs() {
  std::optional<std::string_view> id;
  for (const PartSprite* part : {hatOval.get(), hairOval.get(), hairBack.get(), bodyOval.get()}) {
    // The first part that names legs wins: under a hat that names none, the hair's legs are used.
    // If no part names any, the present legs stay.
    if (part && !id) id = part->entry.legs;
  }
  if (!id || (legLNormal && legLNormal->entry.id == id)) return;

  const BodyPartEntry& entry = getCatalogueEntry(PartType::legs, *id, runtime().log());
  legL.removeChildren();
  legR.removeChildren();
  legLNormal = createPartSprite(legL, PartType::legs, entry, std::nullopt, purpose_);
  legRNormal = createPartSprite(legR, PartType::legs, entry, std::nullopt, purpose_);
}

// Hair hangs over the mouth. A hat lets mouth and nose show through, unless it is one that covers the face.
void CharParts::orderBodyLayers() {
  stack({hairBack.get(), bodyRound.get(), bodyOval.get(), &eyesGr, &mouth, hairRound.get(), hairOval.get(),
         propsGlasses.get(), propsNose.get(), hatRound.get(), hatOval.get()});
  // This second pass lifts the mouth and the nose prop above hair, glasses and hat.
  if (hatOval && !hatOval->entry.inFrontOfNose) stack({&mouth, propsNose.get()});
}

// ---- Its pose

void CharParts::switchToOval() {
  // The state is set before `moveToPosePlace`, which picks its target by it.
  bodyState_ = BodyState::oval;
  bodyOval->setVisible(true);
  if (bodyRound) bodyRound->setVisible(false);
  fadeBodyPart(hairBack, 1, Change::fade);
  fadeBodyPart(hairRound, 0, Change::instant);
  fadeBodyPart(hairOval, 1, Change::instant);
  fadeBodyPart(hatRound, 0, Change::fade);
  fadeBodyPart(hatOval, 1, Change::fade);
  moveToPosePlace(kPoseChangeTime);
  for (Group* leg : {&legL, &legR}) {
    leg->setVisible(true);
    // The legs start at 55, hidden higher up by the body, and glide down to 80.
    leg->setY(kRightLegPlace.y - kLegDrop);
    moveXY({.obj = leg, .y = kRightLegPlace.y, .dur = kLegDropTime});
  }
}

void CharParts::switchToRound() {
  if (bodyState_ == BodyState::round || !bodyRound) return;
  bodyState_ = BodyState::round;
  bodyOval->setVisible(false);
  bodyRound->setVisible(true);
  fadeBodyPart(hairBack, 0, Change::fade);
  // Round hair and hat are at full alpha at once, while the oval ones stacked above them fade out,
  // so no gap shows in between.
  fadeBodyPart(hairRound, 1, Change::instant);
  fadeBodyPart(hairOval, 0, Change::fade);
  fadeBodyPart(hatRound, 1, Change::instant);
  fadeBodyPart(hatOval, 0, Change::fade);
  moveToPosePlace(kPoseChangeTime);
  for (Group* leg : {&legL, &legR}) {
    cancelTrans(leg, moveTransIndex);
    leg->setVisible(false);
  }
}

void CharParts::settleFrom(Vec2 position) {
  setPosition(position);
  moveToPosePlace(kSettleTime);
}

void CharParts::moveToPosePlace(Ms dur) {
  // The target is 0 across, and 0 down when standing or 8 when rolled up, wherever the glide
  // starts.
  moveXY({.obj = *this, .x = 0, .y = bodyState_ == BodyState::oval ? kOvalY : kRoundY, .dur = dur});
}

}  // namespace wz
