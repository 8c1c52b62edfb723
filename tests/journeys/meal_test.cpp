#include <gmock/gmock.h>

#include "journeys/shortChapter.h"
#include "level_engine/blockRoles.h"
#include "runtime/audio/mixer.h"

namespace wz {
namespace {

using testing::IsEmpty;

// Rolls towards the gift that lies nearest.
void fetchAGift(ShortChapter& play, const DragonBlock& dragon) {
  std::optional<float> way;
  for (const Ref<Block>& gift : dragon.gifts) {
    if (!gift || gift->inactive || !gift->isVisible()) continue;
    const float dx = gift->x() - play.character().x();
    if (!way || std::abs(dx) < std::abs(*way)) way = dx;
  }
  if (way) play.dragBy(*way / kCellSize);
  play.hand().wait(500ms);
}

TEST(Chamber, TheDragonEatsTheSweetsAndSpitsAGiftForEachGem) {
  for (const auto& [smallSweets, gems] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{10, 6}}) {
    SCOPED_TRACE(fmt::format("{} small sweets, {} gems", smallSweets, gems));
    ShortChapter play({.game = GameStart{.puzzle = 2}}, "dragon 4,7 head_left front neck\n");
    SweetBugList won(smallSweets, {.state = SweetBugEntry::State::won, .sweetType = "cupcake"});
    won.resize(smallSweets + gems, {.state = SweetBugEntry::State::won, .sweetType = "gem"});
    play.profile().setSweetsBugs(CollectibleKind::sweets, 1, won);
    const int locked = play.profile().getLockedPartsNum();

    ASSERT_TRUE(play.rollToLevel(kChamber));
    EXPECT_EQ(play.savedProfile().getLockedPartsNum(), locked - gems) << "the parts are saved on entry";
    const DragonBlock& dragon = *play.context().levelGr(kChamber).dragon;
    EXPECT_EQ(dragon.isVisible(), !won.empty());
    EXPECT_EQ(std::ssize(dragon.gifts), gems);

    ASSERT_TRUE(gems == 0 || play.waitForStatus(GameStatus::throwGifts));
    for (int tries = 0; tries < 60 && play.level().gameStatus == GameStatus::throwGifts; ++tries) {
      fetchAGift(play, dragon);
    }
    ASSERT_TRUE(play.waitForStatus(GameStatus::gates));
    EXPECT_TRUE(play.rollUntil([&] { return !play.game(); }));
    EXPECT_THAT(play.errors(), IsEmpty());
    EXPECT_THAT(play.runtime().mixer().missingFiles(), IsEmpty());
  }
}

}  // namespace
}  // namespace wz
