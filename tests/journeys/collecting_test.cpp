/*
 * Collects the sweets and bugs of one level, checks that each find is in the saved profile, then
 * starts a second session on the same folder to see that they stay gone.
 */
#include <gmock/gmock.h>

#include "elements/collectibles/b_bug.h"
#include "elements/collectibles/b_sweet.h"
#include "journeys/shortChapter.h"
#include "support/runtime/probes.h"
#include "support/runtime/scratchFolder.h"

namespace wz {
namespace {

using testing::IsEmpty;

// Sixteen sweets, of which the first level has eight, and a spider and a bat in each of the first two levels.
constexpr const char* kLarder = R"(
runner
#########
.........
..<...b..
.........
@********
#########
#########
runner right
#########
.........
..>...b..
.........
@********
#########
#########
runner right
@........
#########
runner bottom
@........
#########
)";

template <class T>
std::size_t count(ShortChapter& play, int levelNum) {
  return allBelow<T>(play.context().levelGr(levelNum)).size();
}

TEST(Collectibles, AreSavedAtOnceAndStayGoneAfterARestart) {
  // Declared before both sessions, so the folder and the profile in it outlive the first one.
  const ScratchFolder documents;
  const SessionDef def{.dataFolder = documents.path(), .game = GameStart{.chain = kLarder}};
  int gems = 0;
  {
    ShortChapter play(def);
    ASSERT_EQ(count<Sweet>(play, 1), 8u);
    ASSERT_EQ(count<Bug>(play, 1), 2u);
    // Sweets with a bubble are saved under a category of their own, so they are counted now, while
    // all eight still exist.
    for (const Sweet* sweet : play.level().getAll<Sweet>(BlockName::sweet)) gems += sweet->hasBubble();
    ASSERT_GT(gems, 0);

    for (const auto& [kind, column] : {std::pair{CollectibleKind::spiders, 3}, std::pair{CollectibleKind::bats, 7}}) {
      // Row 3 of the first level holds the spider in column 3 and the bat in column 7, counted
      // from 1. The camera's position turns the place in the level into one on the screen.
      play.hand().tap(play.camera() + play.level().cellToXY({3, column, 1}));
      EXPECT_EQ(play.savedProfile().sweetsBugsWonNum(kind), 1);
      play.rollUntil([&] { return play.character().cell.column >= 5; });
    }
    ASSERT_TRUE(play.rollUntil([&] { return play.profile().sweetsWonNumInChapter(1) >= 8; }, 0.4f));
    EXPECT_EQ(play.savedProfile().sweetsWonNumInChapter(1, SweetCategory::bubble), gems);
    EXPECT_EQ(play.savedProfile().sweetsBugsWonNum(CollectibleKind::sweets), 8 - gems);
    EXPECT_THAT(play.errors(), IsEmpty());
  }
  ShortChapter play(def);
  EXPECT_EQ(count<Sweet>(play, 1), 0u);
  EXPECT_EQ(count<Bug>(play, 1), 0u);
  // The second level was not played, so its finds must all be there.
  EXPECT_EQ(count<Sweet>(play, 2), 8u);
  EXPECT_EQ(count<Bug>(play, 2), 2u);
}

}  // namespace
}  // namespace wz
