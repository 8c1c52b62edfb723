/*
 * Turns won gems into unlocked body parts, one per round: draw a type, show its first locked part,
 * raise the won count. The profile changes in memory at once and is written at most once, after
 * the loop.
 */
#include "characters/gifts.h"

#include <algorithm>

#include "foundation/common/debugLog.h"
#include "profiles/userProfiles.h"

namespace wz {
namespace {

// Every type that still has a locked part is as likely as any other; nothing once all are won.
std::optional<PartType> drawGiftType(const Profile& profile, Random& random) {
  std::vector<PartType> types;
  for (const PartType type : kWearableTypes) {
    if (!profile.lockedParts(type).empty()) types.push_back(type);
  }
  return random.pick(types);
}

}  // namespace

std::vector<PartGroup*> createGifts(Group& parent, UserProfiles& profiles, const GiftRequest& request) {
  Profile& profile = profiles.active();
  std::vector<PartGroup*> gifts;
  for (int number = 1; number <= request.eatenSweets; ++number) {
    const std::optional<PartType> drawn = drawGiftType(profile, parent.runtime().random());
    // With five gems and two locked parts left, two gifts are made and the other gems give
    // nothing.
    if (!drawn) break;
    const PartType type = *drawn;
    // The locked part is read before the won count goes up, so the gift shows the part being
    // unlocked.
    PartGroup& gift = createBodyPart(parent, type, profile.lockedParts(type).front(), PartPurpose::gift);
    profile.setWonNum(type, profile.getWonNum(type) + 1);
    mOut(parent, "Gift {}: {} {} {}", number, partTypeName(type), gift.id, profile.getWonNum(type));
    gifts.push_back(&gift);
  }
  if (request.save && !gifts.empty()) profiles.saveProfiles({.activeOnly = true, .skipCheck = true});
  return gifts;
}

}  // namespace wz
