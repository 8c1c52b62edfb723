/*
 * Checks what Settings derives from build, store and date, and what Common does with the debug log
 * and the review prompt. It also covers the edges ScreenMetrics computes for a wide screen and
 * which collision filters let bodies meet. Settings is built directly where its inputs are enough,
 * and through TestCommon where the path from the device through Common matters or logged errors
 * are read.
 */
#include <gmock/gmock.h>

#include "foundation/common/collisionFilters.h"
#include "support/foundation/testCommon.h"

namespace wz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, WinterLastsFrom28NovemberTo10January) {
  Log log;
  const auto isWinter = [&](int month, int day) { return Settings(log, Build::release, {}, {2030, month, day}).xMas; };
  // The season crosses the new year and includes both its end days, so it cannot be tested as one
  // range of days within a year.
  for (const auto& [month, day] : {std::pair{11, 28}, {12, 1}, {12, 31}, {1, 1}, {1, 10}}) {
    EXPECT_TRUE(isWinter(month, day)) << day << "/" << month;
  }
  // 29 October and 5 February catch a check that looks at the day alone: 29 is past 28 and 5 is
  // before 10, but the months are wrong.
  for (const auto& [month, day] : {std::pair{11, 27}, {1, 11}, {10, 29}, {2, 5}}) {
    EXPECT_FALSE(isWinter(month, day)) << day << "/" << month;
  }
  // The same date given to the device must reach the settings that Common builds.
  EXPECT_TRUE(TestCommon({.date = {2030, 11, 28}}).common.settings.xMas);
}

TEST(Settings, OnlyOneStoreForbidsOutsideLinksAndATestBuildPosesAsAnother) {
  Log log;
  EXPECT_TRUE(Settings(log, Build::release, {.store = Store::amazon}).externalLinksAllowed);
  EXPECT_FALSE(Settings(log, Build::release, {.store = Store::samsung}).externalLinksAllowed);
  // A test build does not keep the Samsung store it is given: links are allowed, and the platform
  // is still Android.
  const Settings test(log, Build::test, {.store = Store::samsung});
  EXPECT_TRUE(test.externalLinksAllowed);
  EXPECT_EQ(test.getStoreAndPlatform().platform, Platform::android);
}

TEST(Settings, CountsBugsAndReportsWhatItCannotCount) {
  EXPECT_EQ(TestCommon().common.settings.getNumBugsInMode(CollectibleKind::bats, Difficulty::hard), 60);

  TestCommon app({}, Build::test);
  const Settings& settings = app.common.settings;
  EXPECT_EQ(settings.getNumBugsInMode(CollectibleKind::spiders, Difficulty::easy), 620);
  // The same kind and difficulty gave 60 in the default app above, so the counts depend on the
  // build.
  EXPECT_EQ(settings.getNumBugsInMode(CollectibleKind::bats, Difficulty::hard), 600);
  EXPECT_EQ(settings.getNumBugsInChapter(0, CollectibleKind::spiders, Difficulty::easy), 120);
  EXPECT_EQ(settings.getNumBugsInChapter(7, CollectibleKind::sweets, Difficulty::easy), 99);
  // Both chapter lookups return a number even where an error is logged, so callers get a count and
  // the log tells the rest. The matcher also fixes the number and order of the errors.
  EXPECT_THAT(app.errors(), ElementsAre(HasSubstr("chapter is greater"), HasSubstr("kind is invalid")));
}

TEST(Common, OnlyATestBuildSwitchesTheDebugLogOn) {
  for (const Build build : {Build::release, Build::test}) {
    int lines = 0;
    Runtime runtime({.logSink = [&](std::string_view) { ++lines; }});
    // Common must exist before the debug call, because building it is what switches the debug log
    // on.
    const Common common(runtime, build);
    runtime.log().debug("hello");
    EXPECT_EQ(lines, build == Build::test ? 1 : 0);
  }
}

TEST(Common, AsksForAReviewOnlyWhereThereIsAPrompt) {
  const auto asks = [](Platform platform, const char* version) {
    bool asked = false;
    // The temporary TestCommon lives to the end of the whole expression, so the callback writes to
    // asked while both still exist.
    TestCommon(
        {.device = {.platform = platform, .platformVersion = version, .showReviewPrompt = [&] { asked = true; }}})
        .common.askForReview();
    return asked;
  };
  // iOS has the prompt from 10.3. Versions have to be compared as numbers: as text, "9.3.5" would
  // sort after "10.3.1" and pass.
  EXPECT_TRUE(asks(Platform::ios, "10.3.1"));
  EXPECT_FALSE(asks(Platform::ios, "10.2"));
  EXPECT_FALSE(asks(Platform::ios, "9.3.5"));
  EXPECT_FALSE(asks(Platform::ios, ""));
  EXPECT_FALSE(asks(Platform::android, "11"));
}

TEST(ScreenMetrics, AWideScreenShowsMoreOnBothSides) {
  Screen screen = Screen::fit({1920, 1080}, {1920, 1080});
  screen.safe.xMin += 90;
  screen.safe.xMax -= 90;
  const ScreenMetrics metrics(screen);
  // 1080 pixels show 1536 units, a ratio of 0.703125, so 1920 pixels show about 2730.7. That is
  // 682.7 more than the 2048 of the full width, or 341.3 on each side.
  EXPECT_NEAR(metrics.leftEdge, -341.3, 0.1);
  EXPECT_NEAR(metrics.rightEdge, fullW + 341.3, 0.1);
  EXPECT_NEAR(metrics.botEdge, fullH, 0.01);
  // The notch keeps the 90 taken off the safe area and is not divided by the content ratio.
  EXPECT_NEAR(metrics.notchW, 90, 0.01);
  EXPECT_NEAR(metrics.dynamicContentRatio, 1080.0 / 1536, 1e-4);
}

TEST(CollisionFilters, KeepApartWhatMustPassThrough) {
  const auto meet = [](CollisionFilter a, CollisionFilter b) {
    // Two bodies meet when each one's category is in the other's mask, so a single mask without
    // the bit keeps them apart.
    return (a.categoryBits & b.maskBits) && (b.categoryBits & a.maskBits);
  };
  // A filter paired with itself checks that bodies of the same sort pass through each other, as
  // potion pieces do.
  for (const auto& [a, b] : {std::pair{filterGears, filterNails},
                             {filterRack, filterBorder},
                             {filterRack, filterBorderCharCanPass},
                             {filterRack, filterHatch},
                             {filterPotionPieces, filterPotionPieces},
                             {filterWithAllExceptItself, filterWithAllExceptItself},
                             {filterCharacter, filterBorderCharCanPass},
                             {filterCharacter, filterWithAllExceptChar},
                             {filterCharacter, filterCameraProp},
                             {filterCharacter, filterWithNone},
                             {filterWithCharacter, filterWithAll}}) {
    EXPECT_FALSE(meet(a, b)) << a.categoryBits << " and " << b.categoryBits;
  }
  // These pairs must still meet, so a mask cannot be emptied to satisfy the table above. Gears
  // stop at the border that the character may pass.
  for (const auto& [a, b] : {std::pair{filterGears, filterRack},
                             {filterGears, filterBorderCharCanPass},
                             {filterCharacter, filterBorder},
                             {filterCharacter, filterWithCharacter}}) {
    EXPECT_TRUE(meet(a, b)) << a.categoryBits << " and " << b.categoryBits;
  }
}

}  // namespace
}  // namespace wz
