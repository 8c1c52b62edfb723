#include "game/chamber/feast.h"

#include <gmock/gmock.h>

#include "elements/sweetEater.h"
#include "foundation/common/phBody.h"
#include "level_engine/blockRoles.h"
#include "support/level_engine/testGame.h"

namespace wz {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr const char* kChamber = R"(runner
#########
#.......#
#.......#
#.......#
#.......#
#@......#
#########
dragon 4,7 head_left front
)";

// It holds what it is given, and does nothing with it.
class PatientDragon : public DragonBlock, public SweetEater {
 public:
  using DragonBlock::DragonBlock;

  Block& addSweet(std::string_view) override { return *sweets.emplace_back(addBall()); }
  Block& addGift(DisplayObject&) override { return *gifts.emplace_back(addBall()); }
  // Only the flag is set, which is enough to tell a taken gift from one left alone.
  void takeUnseen(Block& gift) override { gift.inactive = true; }
  void lookSweets() override { ++timesCalled; }
  void throwGiftsSuckSweets() override {}

  int timesCalled = 0;

 private:
  Block& addBall() {
    // Each ball starts in the dragon's own cell with its body inactive, so it stays there until it
    // is thrown or placed.
    auto& ball = game().chapterGr().frontGridObjects.add<Block>(game(), BlockName::gift, cell);
    addPhBody({.obj = ball, .bodyRadius = 58, .filter = filterWithNone}).setActive(false);
    return ball;
  }
};

struct FeastGame : TestGame {
  FeastGame(int smallSweets, int gems)
      : TestGame({.chain = kChamber,
                  .elements = {.createDragon = [](Group& parent, const CreateBlockArgs& args, const DragonData&)
                                   -> DragonBlock& { return parent.add<PatientDragon>(args); }},
                  .addChamber = false}) {
    // Each resize keeps the earlier entries and fills up with the new kind. With 2 small sweets
    // and 3 gems, entries 0 to 1 are donuts, 2 to 4 are gems, and the remaining 11 are not marked
    // as won.
    SweetBugList list(smallSweets, {.state = SweetBugEntry::State::won, .sweetType = "donut"});
    list.resize(smallSweets + gems, {.state = SweetBugEntry::State::won, .sweetType = "gem"});
    list.resize(16, {.cell = {2, 2, 1}});
    profile().setSweetsBugs(CollectibleKind::sweets, 1, list);
    context().chapterGr().progressAllowsGifts = true;
    dragon.setVisible(smallSweets + gems > 0);
  }

  // The cast holds because createDragon above makes a PatientDragon. The member is bound before
  // the constructor's body runs, which already uses it.
  PatientDragon& dragon = static_cast<PatientDragon&>(*context().levelGr(1).dragon);
};

// The number of gifts equals the number of gems, as 6 gems give 6 gifts, but 3 gems give none once
// progressAllowsGifts is false. The sweets are counted in either case.
TEST(Feast, EachGemUnlocksOnePartUnlessTheChapterIsReplayed) {
  struct Case {
    int smallSweets, gems;
    bool allowsGifts;
    int gifts;
    const char* logged;
  };
  const Case cases[] = {
      {0, 0, true, 0, "@@@@ Dragon is invisible because you have collected no sweets, neither small or bubbles"},
      {1, 0, true, 0, "@@@@ No gifts because you have not collected any sweets!!"},
      {10, 6, true, 6, "@@@@ Gifts:6, small sweets:10 bubbles:6"},
      {2, 3, false, 0, "@@@@ No gifts because you cheated!"},
  };
  for (const Case& wanted : cases) {
    SCOPED_TRACE(wanted.logged);
    FeastGame game(wanted.smallSweets, wanted.gems);
    game.context().chapterGr().progressAllowsGifts = wanted.allowsGifts;
    // Read before the Feast is built, because its constructor already unlocks the parts.
    const int locked = game.profile().getLockedPartsNum();

    const Feast feast(game.context());
    EXPECT_EQ(feast.numSweets(), wanted.smallSweets + wanted.gems);
    EXPECT_EQ(std::ssize(game.dragon.gifts), wanted.gifts);
    EXPECT_EQ(game.profile().getLockedPartsNum(), locked - wanted.gifts);
    // A feast with sweets uses up the stored list. With none, the list keeps its 16 entries that
    // were not won.
    EXPECT_EQ(game.profile().sweetsBugs(CollectibleKind::sweets, 1).empty(), feast.numSweets() > 0);
    EXPECT_THAT(game.log, Contains(wanted.logged));
  }
}

TEST(Feast, SweetsFlyUpAndAwayFromTheWallAndTheDragonLooksNearTheEnd) {
  // The second number is the throw at which the dragon looks, which fits three quarters of the
  // sweets rounded up: 5 gives 3.75, so the 4th. It must look once and not again on later throws.
  for (const auto& [sweets, looksAt] : {std::pair{1, 1}, std::pair{5, 4}, std::pair{16, 12}}) {
    FeastGame game(sweets, 0);
    Feast feast(game.context());
    for (int thrown = 1; thrown <= sweets; ++thrown) {
      EXPECT_EQ(feast.throwSweet(), thrown == sweets);
      EXPECT_EQ(game.dragon.timesCalled, thrown >= looksAt ? 1 : 0);
      game.hand.step();
      const Vec2 velocity = game.dragon.sweets[thrown - 1]->velocity();
      EXPECT_TRUE(velocity.x > 0 && velocity.y < 0);
    }
    feast.eatSweets();
    // The sweets must lie from left to right in the order in which they were thrown.
    EXPECT_TRUE(std::ranges::is_sorted(game.dragon.sweets, {}, [](const Ref<Block>& sweet) { return sweet->x(); }));
  }
}

TEST(Feast, OnlyAGiftOutOfReachIsTakenForThePlayer) {
  FeastGame game(0, 3);
  Feast feast(game.context());
  const auto& gifts = game.dragon.gifts;
  // Column 8 is the last open column of the chamber and column 9 is its wall, so the two gifts lie
  // on either side of the limit.
  gifts[0]->setPosition(game.level().cellToXY({6, 8, 1}));
  gifts[1]->setPosition(game.level().cellToXY({6, 9, 1}));
  feast.takeStrayGifts();
  EXPECT_FALSE(gifts[0]->inactive);
  EXPECT_TRUE(gifts[1]->inactive);
  EXPECT_FALSE(gifts[2]->inactive) << "it is still waiting to be spat out";
  EXPECT_THAT(game.errors(), IsEmpty());
}

}  // namespace
}  // namespace wz
