/*
 * Plays the end of a chapter, where a dragon in the chamber eats the sweets won and throws a gift
 * for each gem. Meal sets up such a chapter and its sweets, and fetchAGift rolls the character to
 * one gift at a time. The tests follow the status from throwSweets through throwGifts to gates,
 * and check that the parts won are already saved when the chamber is entered, whatever happens
 * afterwards.
 */
#include <gmock/gmock.h>

#include "elements/collectibles/sweetKinds.h"
#include "journeys/shortChapter.h"
#include "level_engine/blockRoles.h"
#include "runtime/physics/physics.h"
#include "support/runtime/probes.h"

namespace wz {
namespace {

using testing::IsEmpty;

SessionDef atLastPuzzle(SessionDef def) {
  def.game = GameStart{.puzzle = 2};
  return def;
}

// At the last puzzle of a chapter with a dragon in its chamber, with these sweets won.
struct Meal : ShortChapter {
  Meal(SessionDef def, int smallSweets, int gems)
      : ShortChapter(atLastPuzzle(std::move(def)), "dragon 4,7 head_left front neck\n") {
    // Every entry begins as a gem, and the loop then turns the first ones into small sweets,
    // repeating the kinds as needed. With 10 and 6, entries 0 to 9 are small and 10 to 15 stay
    // gems.
    SweetBugList won(smallSweets + gems, {.state = SweetBugEntry::State::won, .sweetType = "gem"});
    for (int i = 0; i < smallSweets; ++i) won[i].sweetType = smallSweetKinds()[i % smallSweetKinds().size()].type;
    profile().setSweetsBugs(CollectibleKind::sweets, 1, won);
  }

  const DragonBlock& dragon() { return *context().levelGr(kChamber).dragon; }
};

// Rolls towards the gift that lies nearest.
void fetchAGift(ShortChapter& play, const DragonBlock& dragon) {
  // Keeps the sign, which gives the direction: with gifts at -200 and +120 from the character it
  // becomes 120, a roll to the right. It stays empty when no gift is left, and then only time
  // passes.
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
  struct Case {
    int smallSweets, gems;
    Side door;
  };
  const Case cases[] = {
      {0, 0, Side::right}, {1, 0, Side::right}, {0, 1, Side::left}, {10, 6, Side::left}, {10, 6, Side::right}};
  for (const auto& [smallSweets, gems, door] : cases) {
    SCOPED_TRACE(fmt::format("{} small sweets, {} gems", smallSweets, gems));
    Meal play({}, smallSweets, gems);
    const int locked = play.profile().getLockedPartsNum();

    ASSERT_TRUE(play.rollToLevel(kChamber));
    // With 10 small sweets and 6 gems, six fewer parts are locked on arrival, before the dragon
    // has thrown anything.
    EXPECT_EQ(play.savedProfile().getLockedPartsNum(), locked - gems) << "the parts are saved on entry";
    const DragonBlock& dragon = play.dragon();
    EXPECT_EQ(dragon.isVisible(), smallSweets + gems > 0);
    EXPECT_EQ(std::ssize(dragon.sweets), smallSweets + gems);
    EXPECT_EQ(std::ssize(dragon.gifts), gems);

    // Without gems there are no gifts to throw, so that status is not waited for.
    ASSERT_TRUE(gems == 0 || play.waitForStatus(GameStatus::throwGifts));
    // The limit of 60 tries keeps an unreachable gift from hanging the test.
    for (int tries = 0; tries < 60 && play.level().gameStatus == GameStatus::throwGifts; ++tries) {
      fetchAGift(play, dragon);
    }
    ASSERT_TRUE(play.waitForStatus(GameStatus::gates));
    for (const Ref<Block>& sweet : dragon.sweets) EXPECT_EQ(sweet->alpha(), 0) << "not eaten";
    // The real levels screen would start the next game before the last drag is over.
    play.app().navigation().addScene<NavScene>(SceneId::levels);
    // The left door leads to the characters and the right one to the levels.
    EXPECT_TRUE(play.rollUntil([&] { return !play.game(); }, door == Side::left ? -1 : 1));
    EXPECT_EQ(play.app().navigation().currentScene()->id(), door == Side::left ? SceneId::characters : SceneId::levels);
    EXPECT_THAT(play.errors(), IsEmpty());
  }
}

TEST(Chamber, EveryGiftLandsWithinReachAndTheDragonLeavesTheScreen) {
  const PixelSize windows[] = {{1024, 768}, {1920, 1080}, {2520, 1080}};
  // Parity of the seed picks the date and its remainder by 3 the window, so twelve seeds cover
  // each of the six pairs twice.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    const Date date = seed % 2 == 0 ? Date{2026, 12, 24} : Date{};  // winter's sweets have other shapes
    Meal play({.seed = seed, .date = date, .window = windows[seed % 3]}, 10, 6);
    ASSERT_TRUE(play.rollToLevel(kChamber));
    ASSERT_TRUE(play.waitForStatus(GameStatus::throwGifts));
    play.hand().wait(6000ms);
    EXPECT_GT(play.dragon().contentBounds().xMin, play.runtime().screen().visible.xMax);

    for (int tries = 0; tries < 60 && play.level().gameStatus == GameStatus::throwGifts; ++tries) {
      fetchAGift(play, play.dragon());
    }
    // A gift that strays is taken unseen.
    for (const Ref<Block>& gift : play.dragon().gifts) EXPECT_TRUE(gift->inactive && gift->isVisible());
    EXPECT_TRUE(play.waitForStatus(GameStatus::gates));
  }
}

TEST(Chamber, LeavingDuringTheMealKeepsThePartsAndSilencesTheDragon) {
  // Three different points in the meal; a dragon sound must be playing at each, or the silence
  // checked later would prove nothing.
  for (const Ms after : {2500ms, 5500ms, 9000ms}) {
    SCOPED_TRACE(after.count());
    Meal play({}, 10, 6);
    const int locked = play.profile().getLockedPartsNum();
    play.app().navigation().addScene<NavScene>(SceneId::levels);
    ASSERT_TRUE(play.rollToLevel(kChamber));
    ASSERT_TRUE(play.waitForStatus(GameStatus::throwSweets));
    play.hand().wait(after);
    ASSERT_TRUE(channelOf(play.runtime(), "dragon_"));
    play.hand().key(Key::back);
    play.hand().wait(2500ms);
    ASSERT_EQ(play.game(), nullptr);
    EXPECT_FALSE(channelOf(play.runtime(), "dragon_"));
    EXPECT_EQ(play.runtime().physics().numBodies(), 0);
    EXPECT_EQ(play.savedProfile().getLockedPartsNum(), locked - 6);
    EXPECT_THAT(play.errors(), IsEmpty());
  }
}

}  // namespace
}  // namespace wz
