// The dice that turn a mood into an expression.
#include <array>
#include <span>
#include <utility>

#include "characters/anims/characterAnims.h"
#include "characters/parts/charParts.h"
#include "level_engine/block.h"
#include "runtime/core/random.h"

namespace wz {
namespace {

using enum Feeling;

// startle hands these two forces to hop itself. A face whose recipe hops takes the force from its
// Face instead.
constexpr float kStartleHop = 12;  // newtons
constexpr float kTrappedStartleHop = 13;

// The first two need a mouth with a line shape. Higher rolls give the character's own neutral face.
constexpr std::array kNeutralDice{daaLine, simpleLine,      sleepy,        careful, daa,
                                  simple,  simpleSmallEyes, simpleExamine, dufus,   dufus2};
// Rolls count from 1, so a 3 reads kNeutralDice[2], the first face after the two with a line.
// Those two have to stay in front.
constexpr int kFirstRollWithoutLine = 3;
// Seven rolls on top of the ten dice give the own face 7 chances in 17, where the usual single
// roll gives it 1 in 11.
constexpr int kOwnFaceRollsWithPriority = 7;

// Only a touched object reaches the efforts at the end: a gear all three, anything else one.
constexpr std::array kPositiveDice{happy,   crafty,        superHappy, silly,  confident,
                                   careful, simpleExamine, effort,     effort, effort};
constexpr std::array kNegativeDice{sad, unhappy, angry, simpleAngryEyes, sleepy, careful};
constexpr std::array kAfterStrongFright{embarrassed, careful, daaLine, dufus2, sad, unhappy, daa};

void doNeutralFeeling(CharacterAnims& anims, const FeelingOptions& options) {
  const int faces = static_cast<int>(kNeutralDice.size());
  // The later rules win: a trapped character loses its own face, priorityOnNeutral gives it back
  // even then, and excludeDefault takes it away whatever came before.
  int ownFaceRolls = anims.badPersFeeling() ? 0 : 1;
  if (options.priorityOnNeutral) ownFaceRolls = kOwnFaceRollsWithPriority;
  if (options.excludeDefault) ownFaceRolls = 0;
  const int lowest = options.excludeLineIfMissing && anims.bp.mouth.missesLine() ? kFirstRollWithoutLine : 1;
  // A roll beyond the ten dice means the own face. With one such roll and a mouth that misses its
  // line the range is 3 to 11, so eight dice faces and the own face come up at one in nine each.
  const int roll = anims.random().range(lowest, faces + ownFaceRolls);
  anims.be(roll > faces ? anims.myNeutralFeel() : kNeutralDice[roll - 1], options);
}

void doPositiveFeeling(CharacterAnims& anims, FeelingOptions options) {
  // A trapped character shows no positive face: it gets one of the neutral dice, without a hop.
  if (anims.badPersFeeling()) {
    options.excludeDefault = true;
    options.jump = false;
    return doNeutralFeeling(anims, options);
  }
  Random& random = anims.random();
  if (options.veryPositive) return anims.be(random.oneIn(4) ? happy : superHappy, options);

  // The number of sides cuts off the list: 7 stops at simpleExamine, 8 lets in one effort, and the
  // 10 of a gear make effort three in ten. A touched object without a name of its own counts as
  // well, since it arrives as BlockName::unnamed.
  const int sides = !options.touchObjectName ? 7 : options.touchObjectName == BlockName::gear ? 10 : 8;
  const Feeling feeling = kPositiveDice[random.range(0, sides - 1)];
  anims.be(feeling == silly && options.excludeSilly ? happy : feeling, options);
}

void doNegativeSurpriseFeeling(CharacterAnims& anims, FeelingOptions options) {
  Random& random = anims.random();
  const std::array dice{scared,
                        random.oneIn(2) ? angry : simpleAngryEyes,
                        random.oneIn(2) ? afraid : unhappy,
                        careful,
                        surprised,
                        careful,
                        surprised};
  // Index 0, scared, is within reach only of a veryScared roll, at one in five. The other roll
  // runs from 1 to 6, where careful and surprised stand twice and so get two in six each.
  const Feeling feeling = dice[options.veryScared ? random.range(0, 4) : random.range(1, 6)];
  if (feeling == scared) options.mute = false;
  if (feeling == surprised) {
    // Drops a type the caller may have set. If it stays empty, chooseSurprise in recipes.cpp
    // settles it.
    options.type.reset();
    if (!options.allSurpriseTypes && random.oneIn(2)) options.type = SurpriseType::mouthWide;
  }
  anims.be(feeling, options);
}

// For the faces that do not hop by themselves.
void startle(CharacterAnims& anims, Feeling feeling, const FeelingOptions& options, float force = kStartleHop) {
  anims.be(feeling, options);
  // An unset jump does not count as a yes here, unlike for recipes with Hop::unlessRefused.
  if (options.jump == true) anims.hop(force, options);
}

// A start, and then an after-feeling.
void strongFright(CharacterAnims& anims, FeelingOptions options) {
  Random& random = anims.random();
  const bool isTrapped = anims.badPersFeeling();
  Feeling first = random.pick(std::array{angry, scared, options.excludeSilly ? surprised : silly, afraid});
  // This start has no after-feeling, so the caller's func stays with the silly face.
  if (first == silly && isTrapped) return startle(anims, silly, options, kTrappedStartleHop);

  const Feeling second = isTrapped ? random.pick(std::array{embarrassed, careful, daaLine, daa, anims.myNeutralFeel()})
                                   : random.pick(kAfterStrongFright);
  // The capture copies the caller's func before the assignment replaces it, so it moves on to the
  // second feeling. None of the other options do: the second face gets no look target, mute or
  // jump from here.
  options.func = [&anims, second, func = options.func] { anims.be(second, {.func = func}); };
  if (first == silly) return startle(anims, silly, options);
  if (first == surprised && !options.allSurpriseTypes && !random.oneIn(isTrapped ? 2 : 3)) {
    options.type = SurpriseType::mouthWide;
  }
  anims.be(first, options);
}

void mildFright(CharacterAnims& anims, FeelingOptions options) {
  const int roll = anims.random().range(1, options.moreLaughs ? 8 : 6);
  // One in six, or three in eight with moreLaughs, where 7 and 8 land here too.
  if (roll >= 6) return startle(anims, superHappy, options);
  if (roll == 5) {
    options.bounce = true;
    return startle(anims, careful, options);
  }
  if (roll == 4 && !options.excludeSilly) return startle(anims, silly, options);
  // A 4 that may not be silly gets the wide mouth, like a 2. A 3 leaves the type as the caller set
  // it.
  if (roll != 3) options.type = roll == 1 ? SurpriseType::mouthSmile : SurpriseType::mouthWide;
  anims.be(surprised, options);
}

void doRandomScare(CharacterAnims& anims, FeelingOptions options) {
  // Turns an unset jump into a yes, which angry and the faces that go through startle need before
  // they hop.
  options.jump = options.jump.value_or(true);
  const bool strong = options.much || anims.badPersFeeling();
  (strong ? strongFright : mildFright)(anims, std::move(options));
}

void randomTouchAnim(CharacterAnims& anims, const Ref<DisplayObject>& touched) {
  Random& random = anims.random();
  if (anims.animating || !random.oneIn(2)) return;

  const auto* block = dynamic_cast<const Block*>(touched.get());
  const BlockName name = block ? block->myName : BlockName::unnamed;
  FeelingOptions options{.obj = touched,
                         .mute = random.oneIn(name == BlockName::mirror ? 2 : 3),
                         .touchObjectName = name,
                         .keepEyes = random.oneIn(4),
                         .excludeSilly = true};
  if (!anims.badPersFeeling()) return doPositiveFeeling(anims, options);
  options.jump = false;
  anims.beInMood(random.oneIn(3) ? Mood::neutral : Mood::negative, options);
}

}  // namespace

void CharacterAnims::beInMood(Mood mood, const FeelingOptions& options) {
  switch (mood) {
    case Mood::positive:
      return doPositiveFeeling(*this, options);
    case Mood::negative:
      return be(random().pick(kNegativeDice), options);
    case Mood::negativeSurprise:
      return doNegativeSurpriseFeeling(*this, options);
    case Mood::neutral:
      return doNeutralFeeling(*this, options);
    case Mood::randomScare:
      return doRandomScare(*this, options);
    case Mood::randomTouch:
      // Just the touched object goes through; randomTouchAnim makes up the other options itself.
      return randomTouchAnim(*this, options.obj);
  }
}

void CharacterAnims::bounceAnim(DisplayObject& jelly) {
  const Feeling reaction = random().oneIn(3) ? silly : superHappy;
  // A reaction that is on already is not started again: during superHappy two bounces in three
  // change nothing, and the third turns it into silly.
  if (feeling != reaction) be(reaction, {.obj = jelly});
}

}  // namespace wz
