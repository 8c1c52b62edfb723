#pragma once

#include "levels/cellInfo.h"

// What the level character makes of a ghost's doings. Each throws dice, so that it seldom looks the same twice.
namespace wz {

class Block;

void reactToWhistle(Block& ghost);
void reactToFart(Block& ghost);
// The character is being shoved towards `side`.
void reactToPush(Block& ghost, Side side, bool mute);
void reactToScare(Block& ghost);
void reactToRepeatedScare(Block& ghost);
// It stands in the next column, but out of reach of a push.
void reactToGlare(Block& ghost);
void reactToDizziness(Block& ghost);
void reactToVanishing(Block& ghost);

}  // namespace wz
