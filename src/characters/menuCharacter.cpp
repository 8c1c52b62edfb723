/*
 * Makes the characters that stand in a menu, swaps their parts and keeps them idling. Part changes
 * go to the picture in `bp_`, while faces and glances go through `anims_`, which works on that
 * same picture. The idling is a chain of single timers: `startIdling` arms one, its callback runs
 * `randomAnimMenuChar`, and that ends by calling `startIdling` again. The constructor does not
 * start the chain.
 */
#include "characters/menuCharacter.h"

#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "profiles/profile.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kShadowY = 100;
constexpr Ms kShortestIdlePause = 700ms;
constexpr Ms kLongestIdlePause = 1000ms;

// Ahead, or up at the parts on offer.
Vec2 drawGlanceTarget(Random& random) {
  if (random.oneIn(4)) return {};
  return {random.between(-200, 200), random.between(-400, -200)};
}

}  // namespace

MenuCharacter::MenuCharacter(Spawn spawn, const CharData& charData, const SpriteMaker& createObjFromSprite, int number,
                             const TrappedFlag* trapped)
    : Group(spawn),
      num(number),
      bp_(add<CharParts>(charData, PartPurpose::menuCharacter)),
      anims_(bp_, nullptr, trapped) {
  DisplayObject& shadow = createObjFromSprite(bp_, "shadow");
  shadow.setY(kShadowY);
  shadow.toBack();
}

void MenuCharacter::updateMenuChar(PartType type, std::string_view id, PartUpdate updateType) {
  // The entry's address shows whether the mouth changed, whatever part was touched: a hat can
  // bring its own mouth, and taking it off can bring back the default one.
  const BodyPartEntry* mouthBefore = &bp_.mouth.entry();
  if (updateType == PartUpdate::add) {
    bp_.wear(type, id);
  } else {
    bp_.takeOff(type, id);
  }
  if (&bp_.mouth.entry() == mouthBefore) return;

  anims_.setNeutralFeeling();
  anims_.beInMood(runtime().random().oneIn(2) ? Mood::positive : Mood::neutral, {.excludeLineIfMissing = true});
}

void MenuCharacter::startIdling(Ms delay) {
  stopIdling();
  myTimer_ = startTimer(*this, delay, [this] { randomAnimMenuChar(); });
}

void MenuCharacter::randomAnimMenuChar() {
  Random& random = runtime().random();
  // A step that meets a running animation does nothing, but it still arms the next one, so the
  // chain goes on.
  if (!anims_.animating) {
    anims_.glance(idleGlanceAt(drawGlanceTarget(random), random));
    // One free step in five pulls a face, and a quarter of those, one step in twenty, are
    // positive.
    if (random.oneIn(5)) anims_.beInMood(random.oneIn(4) ? Mood::positive : Mood::neutral);
  }
  startIdling(randRange(random, kShortestIdlePause, kLongestIdlePause));
}

std::vector<MenuCharacter*> createAllCharObjects(Group& parent, const Profile& profile,
                                                 const SpriteMaker& createObjFromSprite, const TrappedFlag* trapped) {
  std::vector<MenuCharacter*> characters;
  for (const CharData& charData : profile.chars()) {
    // Counted before the new one is added, so the first gets 1.
    const int num = static_cast<int>(characters.size()) + 1;
    characters.push_back(&parent.add<MenuCharacter>(charData, createObjFromSprite, num, trapped));
  }
  return characters;
}

}  // namespace wz
