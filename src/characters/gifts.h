#pragma once

#include <vector>

#include "characters/bodyPart.h"

namespace wz {

class UserProfiles;

struct GiftRequest {
  bool save = false;    // writes the active profile when a gift was made
  int eatenSweets = 0;  // the gems that the player has won
};

// Unlocks one part of the active player for each gem, as long as any is locked, and draws each in `parent`.
std::vector<PartGroup*> createGifts(Group& parent, UserProfiles& profiles, const GiftRequest& request);

}  // namespace wz
