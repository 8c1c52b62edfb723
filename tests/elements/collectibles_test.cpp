#include <gmock/gmock.h>

#include <set>

#include "elements/collectibles/b_sweet.h"
#include "elements/collectibles/bat.h"
#include "elements/collectibles/spider.h"
#include "elements/elementTable.h"
#include "runtime/display/emitter.h"
#include "runtime/display/sprite.h"
#include "runtime/physics/physics.h"
#include "support/level_engine/testGame.h"
#include "support/runtime/probes.h"

namespace wz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The character starts in the middle column, so sweets can be placed on either side of it; the
// second level holds what must not be active yet.
constexpr const char* kHall = R"(
puzzle
.........
.........
.........
.........
K...@...G
#########
#########
runner right
.........
.........
.........
.........
@........
#########
)";

struct Hall : TestGame {
  // The lambda refers to the constructor's own arguments, so it may run just while the game is
  // being constructed.
  Hall(CollectibleKind kind, const SweetBugList& list, std::uint64_t seed = 1)
      : TestGame({.chain = kHall,
                  .elements = elementTable(),
                  .prepareProfile = [&](Profile& profile) { profile.setSweetsBugs(kind, 1, list); },
                  .dragonAllowed = false,
                  .seed = seed}) {}
  // Being in the destructor, these checks also run when an assertion has ended a test early. The
  // base class is still alive at this point, so its log and mixer can be read.
  ~Hall() {
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(runtime.mixer().missingFiles(), IsEmpty());
  }

  // The finger stays down.
  bool rollOnto(const Block& sweet) {
    // Rolls towards the sweet from whichever side the character is on, at most 40 moves of 25
    // units, or 1000 in all, and tells whether the sweet was taken. The caller has to lift the
    // finger.
    const Vec2 step{sweet.x() < character().x() ? -25.f : 25.f, 0};
    Vec2 finger = character().localToContent();
    hand.press(finger);
    for (int ticks = 0; ticks < 40 && !sweet.inactive; ++ticks) hand.moveTo(finger += step);
    return sweet.inactive;
  }
};

TEST(Sweet, IsWonOnceAndBurstsTheWayTheCharacterRolls) {
  const struct {
    std::string type, recordedAs;
    int column;
    // The sprout is there because it is recorded under a different type from the one it was given.
    const char* sound;
  } cases[] = {{"cupcake", "cupcake", 7, "cake_win"}, {"gem", "gem", 3, "gem_win"}, {"sprout", "donut", 3, "cake_win"}};
  for (const auto& [type, recordedAs, column, sound] : cases) {
    SCOPED_TRACE(type);
    Hall game(CollectibleKind::sweets, {{.cell = {5, column, 1}, .sweetType = type}});
    // The sweet is destroyed later in the test; a Ref then turns false where a plain reference
    // would dangle.
    const Ref sweet(game.block(BlockName::sweet));
    EXPECT_EQ(sweet->position(), game.level().cellToXY({5, column, 1})) << "it floats";
    const int bodies = game.runtime.physics().numBodies();

    ASSERT_TRUE(game.rollOnto(*sweet));
    EXPECT_EQ(game.profile().sweetsBugs(CollectibleKind::sweets, 1).front().sweetType, recordedAs);
    game.hand.step(2);
    EXPECT_TRUE(channelOf(game.runtime, sound));
    game.hand.lift(game.character().localToContent());
    game.hand.wait(400ms);
    const float direction = column > 5 ? 1 : -1;
    // The character comes from column 5, so a sweet in column 7 is hit rightwards and one in
    // column 3 leftwards. Multiplying by the direction lets one check serve both.
    EXPECT_GT(sweet->rotation() * direction, 100);
    const Emitter& stars = *allBelow<Emitter>(game.context().chapterGr().frontGridObjects).back();
    EXPECT_GT((stars.x() - game.level().cellToXY(sweet->cell).x) * direction, 100);
    EXPECT_EQ(sweet->xScale(), type == "gem" ? 1 : 0.5f);
    // The count is compared with a bool: exactly one for a cake and none for a gem. For the mood
    // below it is the other way round.
    EXPECT_EQ(std::ranges::count(game.standIn().feelings, Feeling::tasty), type != "gem");
    EXPECT_EQ(std::ranges::count(game.standIn().moods, Mood::positive), type == "gem");

    game.reset();
    // Goes over the same column again after the reset. Were the sweet back, there would be new
    // stars, one body more and, for a cake, a second win.
    game.dragToColumn(game.character(), column);
    game.hand.wait(1500ms);
    EXPECT_FALSE(sweet) << "the reset has brought it back";
    EXPECT_EQ(game.runtime.physics().numBodies(), bodies - 1);
    EXPECT_THAT(allBelow<Emitter>(game.context().chapterGr().frontGridObjects), IsEmpty());
    EXPECT_EQ(game.profile().sweetsBugsWonNum(CollectibleKind::sweets), type != "gem");
    EXPECT_EQ(game.timesNoted("scene: setAllowDragon"), 1);
  }
}

TEST(Sweet, CanBeTakenOnlyInTheActiveLevelAndStillAfterAReset) {
  Hall game(CollectibleKind::sweets, {{.cell = {5, 7, 1}}, {.cell = {5, 3, 2}}});
  // The sweet of level 2 exists already but has no body yet, so nothing can touch it.
  EXPECT_FALSE(allBelow<Sweet>(game.context().levelGr(2)).front()->body());
  game.reset();
  EXPECT_TRUE(game.rollOnto(game.block(BlockName::sweet)));
}

TEST(Sweet, NeverDrawsTheSameTypeTwiceRunning) {
  SweetBugList list;
  // Fills four rows of nine, 36 sweets, where every third is a gem and the rest have their type
  // drawn. For i = 13 the cell is row 2, column 5, and as 13 % 3 is 1 it is a gem.
  for (int i = 0; i < 4 * kMaxColumns; ++i) {
    list.push_back({.cell = {1 + i / kMaxColumns, 1 + i % kMaxColumns, 1}, .sweetType = i % 3 == 1 ? "gem" : ""});
  }
  Hall game(CollectibleKind::sweets, list);
  std::vector<std::string_view> drawn;
  for (const Sweet* sweet : game.level().getAll<Sweet>(BlockName::sweet)) {
    // Leaves out the 12 gems, so 24 drawn types remain, in the order of the level's list.
    if (!sweet->hasBubble()) drawn.push_back(sweet->sweetType());
  }
  ASSERT_EQ(drawn.size(), 24u);
  EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
  EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 6u);
}

TEST(Bug, IsCollectedByItsFirstTouchWhateverHappensNext) {
  for (const auto& [kind, sound] :
       {std::pair{CollectibleKind::spiders, "spider_up"}, std::pair{CollectibleKind::bats, "bat_flap"}}) {
    for (const bool animating : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, animating {}", sound, animating));
      Hall game(kind, {{.cell = {2, 3, 1}}, {.cell = {2, 7, 1}}});
      StandInCharacter& character = game.standIn();
      // A character in the middle of an animation is not asked to react, but the bug is won all
      // the same.
      character.isAnimating = animating;
      const Group& front = game.context().chapterGr().frontGridObjects;
      const int inFront = front.numChildren();

      game.hand.tap(game.pointAt(2, 3));
      EXPECT_TRUE(channelOf(game.runtime, "touch_"));
      // The second tap must add neither another reaction nor another win.
      game.hand.tap(game.pointAt(2, 3));
      EXPECT_EQ(character.moods.size() + character.gazes.size(), animating ? 0u : 1u);
      game.hand.wait(180ms);
      // The reset comes while the bug is still on its way out. It must neither stop it nor bring
      // it back, which the last tap would reveal.
      game.reset();
      EXPECT_TRUE(channelOf(game.runtime, sound));
      game.hand.wait(2000ms);
      game.hand.tap(game.pointAt(2, 3));

      EXPECT_EQ(front.numChildren(), inFront) << "it has not gone";
      EXPECT_THAT(game.profile().sweetsBugs(kind, 1), ElementsAre(SweetBugEntry{.cell = {2, 7, 1}}));
      EXPECT_EQ(std::ranges::count_if(
                    game.log, [](const std::string& line) { return line.find("bugs--> Won") != std::string::npos; }),
                1);
      // Both spider elements remain, the won one as a bare web, while the bat that was won is gone
      // altogether.
      EXPECT_EQ(allBelow<Bug>(game.stage).size(), kind == CollectibleKind::spiders ? 2u : 1u) << "only a web stays";
    }
  }
}

TEST(Spider, HangsOnItsThreadUntilItDropsOffTheScreen) {
  for (const Side side : {Side::left, Side::right}) {
    SCOPED_TRACE(toString(side));
    Hall game(CollectibleKind::spiders, {{.cell = {2, 5, 1}, .side = side}});
    // The part that moves is the second child; within it the thread comes first and the spider's
    // body second.
    Group& spider = *allBelow<Spider>(game.stage).at(0)->child(1).asGroup();
    const DisplayObject& thread = spider.child(0);
    const Ref body(spider.child(1));
    EXPECT_FLOAT_EQ(spider.localToContent().x - game.pointAt(2, 5).x, side == Side::left ? -36 : 36);

    std::set<float> heights;
    const auto watch = [&](int ticks) {
      for (; ticks > 0; --ticks) {
        game.hand.step();
        // The drawn length of the thread has to match the depth of the body at each step, or a gap
        // would show between them. This goes for the drop after the tap as well.
        ASSERT_NEAR(thread.height() * thread.yScale(), body->y(), 0.5f);
        heights.insert(body->y());
      }
    };
    watch(150);
    EXPECT_GT(heights.size(), 40u) << "it does not bob";

    const Vec2 before = body->localToContent();
    game.tap(*body);
    // The tap moves the spider to another layer with coordinates of its own, so the place is
    // compared on the screen.
    EXPECT_NEAR(body->localToContent().x, before.x, 2) << "it jumps as it changes layer";
    watch(8);
    EXPECT_GT(body->y(), 150);
    game.hand.wait(350ms);
    // The top edge of the body is below the visible area, so no part of it can be seen.
    EXPECT_GT(body->contentBounds().yMin, game.runtime.screen().visible.yMax);
  }
}

TEST(Bat, LeavesByTheNearestCorner) {
  const struct {
    int row, column;
    // One case for each corner. The bat in row 2, column 8 ends 150 units beyond the top right
    // one, turned by -30.
    float turnDeg;
  } cases[] = {{2, 2, 50}, {5, 3, 30}, {2, 8, -30}, {5, 8, 0}};
  for (const auto& [row, column, turnDeg] : cases) {
    SCOPED_TRACE(turnDeg);
    Hall game(CollectibleKind::bats, {{.cell = {row, column, 1}}});
    const Ref bat(*allBelow<Bat>(game.stage).at(0));
    game.hand.tap(game.pointAt(row, column));
    game.hand.wait(1350ms);
    const Bounds& screen = game.runtime.screen().visible;
    EXPECT_NEAR(bat->localToContent().x, column < 5 ? screen.xMin - 150 : screen.xMax + 150, 1);
    EXPECT_NEAR(bat->localToContent().y, row < 4 ? screen.yMin - 150 : screen.yMax + 150, 1);
    EXPECT_FLOAT_EQ(bat->rotation(), turnDeg);
    EXPECT_EQ(allBelow<Sprite>(*bat).front()->sequence(), "fly");
    // It has reached its place off the screen but still exists, and is removed within this half
    // second.
    game.hand.wait(500ms);
    EXPECT_FALSE(bat);
  }
}

}  // namespace
}  // namespace wz
