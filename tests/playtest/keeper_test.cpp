/*
 * Checks the guard that compares a player's winnings from one look to the next and fails a
 * playtest when something won is lost. The first test compares single records; the second lets a
 * keeper look at real profiles that gain, lose and are deleted.
 */
#include "playtest/monkey/keeper.h"

#include <gmock/gmock.h>

#include <functional>

#include "playtest/session.h"
#include "playtest/solve/player.h"
#include "profiles/userProfiles.h"

namespace wz {
namespace {

using testing::HasSubstr;

TEST(Winnings, AnythingLessOrAnyWonPartSwappedIsALoss) {
  ProfileRecord before;
  // The player has won "crown" and "cap", the first two in the order; "wig" is still locked.
  before.parts(PartType::hats) = {.order = {"crown", "cap", "wig"}, .wonNum = 2};
  before.progress[Difficulty::hard].chaptersUnlocked = kAllChaptersCompleted;
  before.progress[Difficulty::easy].sweetsBugsWonNum[CollectibleKind::bats] = 4;

  struct Case {
    std::function<void(ProfileRecord&)> change;
    bool isLoss;
  };
  const Case cases[] = {
      {[](ProfileRecord&) {}, false},
      {[](ProfileRecord& r) { r.parts(PartType::hats).wonNum = 3; }, false},
      {[](ProfileRecord& r) {
         // The same two hats are won in another order, so nothing is lost.
         r.parts(PartType::hats).order = {"cap", "crown", "wig"};
       },
       false},
      {[](ProfileRecord& r) { r.parts(PartType::hats).wonNum = 1; }, true},
      {[](ProfileRecord& r) {
         // The count is still 2, but "wig" has taken the place of "cap" among the won hats, so
         // "cap" is lost.
         r.parts(PartType::hats).order = {"crown", "wig", "cap"};
       },
       true},
      {[](ProfileRecord& r) { r.progress[Difficulty::hard].chaptersUnlocked = kNumChapters - 1; }, true},
      {[](ProfileRecord& r) { r.progress[Difficulty::easy].sweetsBugsWonNum[CollectibleKind::bats] = 3; }, true},
  };
  for (const Case& wanted : cases) {
    // Gives the index of the case, as the cases have no names.
    SCOPED_TRACE(&wanted - cases);
    ProfileRecord after = before;
    wanted.change(after);
    EXPECT_EQ(Winnings::of(before).lostIn(Winnings::of(after)).has_value(), wanted.isLoss);
  }
}

TEST(WinningsKeeper, APlayerMayBeDeletedDuringARunButNotGoMissingAtTheNext) {
  Session session({.withoutScene = true});
  UserProfiles& profiles = session.app().profiles();
  ASSERT_TRUE(profiles.createNewProfile());
  const int second = profiles.getAvailableProfileIDs().back();

  WinningsKeeper midRun;
  // The flag says that a run is starting, when all players seen before must still be there.
  midRun.look(profiles, true);
  profiles.active().setWonNum(PartType::hats, profiles.active().getWonNum(PartType::hats) + 1);
  midRun.look(profiles, false);
  ASSERT_TRUE(profiles.deleteProfile(second));
  Profile& first = profiles.active();
  first.setWonNum(PartType::hats, first.getWonNum(PartType::hats) + 1);
  EXPECT_NO_THROW(midRun.look(profiles, false));
  // Takes back a hat that the last look has counted, which is a loss even in the middle of a run.
  first.setWonNum(PartType::hats, first.getWonNum(PartType::hats) - 1);
  EXPECT_THROW(midRun.look(profiles, false), PlayFailure);

  ASSERT_TRUE(profiles.createNewProfile());
  WinningsKeeper acrossRuns;
  acrossRuns.look(profiles, false);
  ASSERT_TRUE(profiles.deleteProfile(profiles.getAvailableProfileIDs().back()));
  try {
    acrossRuns.look(profiles, true);
    ADD_FAILURE() << "the missing player goes unnoticed";
  } catch (const PlayFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("is gone"));
  }
}

}  // namespace
}  // namespace wz
