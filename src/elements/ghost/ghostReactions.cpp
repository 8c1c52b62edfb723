/*
 * Gives the level's character a response to what a ghost does: a feeling picked from a list, a
 * mood with options, or just a look. The ghost is the way to everything else, the character
 * through its game and the dice through its runtime. No state is kept here between calls, so one
 * reaction does not influence the next.
 */
#include "elements/ghost/ghostReactions.h"

#include <initializer_list>

#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

using enum Feeling;

// A feeling's share of the entries is its weight: reactToFart lists angry three times among ten.
// The options are a copy whose obj is overwritten, so callers need not set it.
template <std::size_t N>
void beOneOf(Block& ghost, const Feeling (&feelings)[N], FeelingOptions options = {}) {
  options.obj = ghost;
  ghost.game().charGr().be(ghost.runtime().random().pick(feelings), options);
}

void justLook(Block& ghost) {
  ghost.game().charGr().followObj({.obj = ghost, .withTrans = true, .reset = GazeReset::soft});
}

// The cell beside must let this character through and the one under it must not, or the jump would
// end in a block or over a hole.
bool hasFloorToJumpTo(const LevelCharacter& character, Side side) {
  const CommonLevel& level = character.commonLevel();
  const Cell beside = neighbourOf(character.cell, side);
  return level.getBlockTypeAt(beside).goThrough(character) &&
         !level.getBlockTypeAt(neighbourOf(beside, Side::bottom)).goThrough(character);
}

}  // namespace

void reactToWhistle(Block& ghost) {
  if (ghost.runtime().random().oneIn(5)) return justLook(ghost);
  beOneOf(ghost, {careful, simpleExamine, simpleLine, daaMouthFar});
}

void reactToFart(Block& ghost) {
  beOneOf(ghost, {careful, careful, dufus, silly, surprised, surprised, embarrassed, angry, angry, angry},
          {.jump = false});
}

void reactToPush(Block& ghost, Side side, bool mute) {
  Random& random = ghost.runtime().random();
  if (random.oneIn(3)) return justLook(ghost);
  LevelCharacter& character = ghost.game().charGr();
  // The jump die is thrown only if there is a floor on that side. A jump is then asked for in 2/3
  // of 3/4, or half, of the pushes, as a third have already ended in a look.
  character.beInMood(Mood::negativeSurprise, {.obj = ghost,
                                              .mute = mute,
                                              .jump = hasFloorToJumpTo(character, side) && !random.oneIn(4),
                                              .allSurpriseTypes = true,
                                              .loopHead = true,
                                              .excludeSilly = true,
                                              .veryScared = true,
                                              .much = !random.oneIn(3),
                                              .moreLaughs = true});
}

void reactToScare(Block& ghost) {
  Random& random = ghost.runtime().random();
  ghost.game().charGr().beInMood(Mood::randomScare, {.obj = ghost,
                                                     .jump = random.oneIn(2),
                                                     .loopHead = true,
                                                     .excludeSilly = true,
                                                     .much = !random.oneIn(4),
                                                     .moreLaughs = true});
}

void reactToRepeatedScare(Block& ghost) { beOneOf(ghost, {angry, careful, simpleAngryEyes, simpleAngryEyes}); }

void reactToGlare(Block& ghost) {
  Random& random = ghost.runtime().random();
  if (!random.oneIn(4)) return justLook(ghost);
  ghost.game().charGr().beInMood(Mood::negative, {.obj = ghost, .mute = !random.oneIn(5), .jump = false});
}

void reactToDizziness(Block& ghost) {
  beOneOf(ghost, {simpleExamine, confident, careful, crafty, crafty}, {.mute = ghost.runtime().random().oneIn(2)});
}

void reactToVanishing(Block& ghost) {
  // A roll above 6 matches neither branch, and the character then shows nothing.
  const int roll = ghost.runtime().random().range(1, 7);
  if (roll <= 5) beOneOf(ghost, {happy, superHappy, happySimple, relieved, relieved});
  if (roll == 6) beOneOf(ghost, {surprised}, {.jump = false, .type = SurpriseType::mouthSmile});
}

}  // namespace wz
