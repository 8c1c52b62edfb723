/*
 * Drives a ScrollablePage, its two arrows and its dots with a simulated hand on a test stage. The
 * tests build the parts through one helper and turn pages by swipe, tap or gotoPage. They then
 * read the result back from the pager's x, the arrows' alpha, the place of the marked dot and the
 * page numbers of the carousel pieces. A plain pager rests at x = -1000 for each page after the
 * first, so page 3 lies at -2000.
 */
#include "foundation/common/scrollablePage.h"

#include <gmock/gmock.h>

#include "foundation/common/drag.h"
#include "foundation/common/pageDots.h"
#include "foundation/common/scrollArrow.h"
#include "runtime/display/shapes.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

using testing::ElementsAre;

class PagerTest : public testing::Test, protected TestRuntime {
 protected:
  static constexpr Vec2 kGrab{800, 700};
  static constexpr Vec2 kLeftArrow{100, 300};
  static constexpr Vec2 kRightArrow{1900, 300};

  // The pager comes first because both arrows keep a pointer to it, and gotoPage comes after the
  // arrows and dots are attached so that they start out matching page 1. The final 200 ms matter
  // to the arrow test, where a tap right after a turn is ignored.
  ScrollablePage& addPager(ScrollablePage::Def def) {
    auto& pager = stage.add<ScrollablePage>(def);
    pager.arrowL = stage.add<ScrollArrow>({.x = kLeftArrow.x, .y = kLeftArrow.y, .rot = 90, .page = &pager});
    pager.arrowR = stage.add<ScrollArrow>(
        {.type = ScrollArrow::Type::next, .x = kRightArrow.x, .y = kRightArrow.y, .rot = -90, .page = &pager});
    pager.dots = stage.add<PageDots>({.total = def.totalPages, .isCarousel = def.isCarousel});
    pager.gotoPage({.instant = true});
    pager.setTouchEnabled(true);
    hand.wait(200ms);
    return pager;
  }

  // A negative distance pulls the next page in. The 1600 ms let the slide or spring-back end, so
  // that x can be compared exactly.
  void swipe(float distance, Ms time) {
    hand.drag(kGrab, kGrab + Vec2{distance, 0}, time);
    hand.wait(1600ms);
  }

  // The marker is the last child and shares its x with the dot it marks: on the third dot the loop
  // stops at index 2 and gives 3. It cannot run past the end, since the marker equals itself.
  static int markedPage(const PageDots& dots) {
    int dot = 0;
    while (dots.child(dot).x() != dots.children().back()->x()) ++dot;
    return dot + 1;
  }

  static std::vector<int> pagesOf(const ScrollablePage& carousel) {
    std::vector<int> pages;
    for (const auto* piece : carousel.getPieces()) pages.push_back(piece->page);
    return pages;
  }
};

TEST_F(PagerTest, TurnsOnALongOrQuickSwipeAndSpringsBackOtherwise) {
  const ScrollablePage& pager = addPager({.totalPages = 4});
  struct Swipe {
    float distance;
    Ms time;
    int page;
  };
  // One pager serves all rows, so each row starts from the page the row before left. A distance of
  // -250 turns the page in 100 ms but springs back in 1 s, where -320 is enough.
  for (const auto& [distance, time, page] :
       {Swipe{-150, 100ms, 1}, {-250, 100ms, 2}, {-250, 1s, 2}, {-320, 1s, 3}, {250, 100ms, 2}}) {
    swipe(distance, time);
    EXPECT_EQ(pager.x(), -1000.f * static_cast<float>(page - 1)) << distance << " in " << time.count();
    EXPECT_EQ(markedPage(*pager.dots), page);
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(PagerTest, GivesALittleAtItsEnds) {
  ScrollablePage& pager = addPager({.totalPages = 4, .extraMovePage = 150});
  hand.press(kGrab);
  hand.moveTo(kGrab + Vec2{600, 0});
  // The finger has gone 600 to the right, but before page 1 there is nothing to show, so
  // extraMovePage caps the pull at 150.
  EXPECT_EQ(pager.x(), 150);

  int slideDir = 0;
  pager.customOnGoToPage = [&](const PageRequest&, int dir) { slideDir = dir; };
  // Page 7 of 4 ends at -3000, which is page 4. The request arrives with the finger still down, so
  // the later lift must not pull the pager back.
  pager.gotoPage({.num = 7});
  hand.lift(kGrab);
  hand.wait(1100ms);
  EXPECT_EQ(pager.x(), -3000);
  EXPECT_EQ(slideDir, 1);
  EXPECT_EQ(pager.arrowL->alpha(), 1);
  EXPECT_EQ(pager.arrowR->alpha(), 0);
}

TEST_F(PagerTest, ArrowsTurnOnePageATapAndTakeNoTapsWhileFadedOut) {
  int tapsBelow = 0;
  // Added before the pager, so it lies beneath and counts the taps that nothing above it takes.
  stage.add<Rect>(9000, 9000).onTap([&](const TapEvent&) { return ++tapsBelow > 0; });
  const ScrollablePage& pager = addPager({.totalPages = 4});
  hand.tap(kLeftArrow);
  EXPECT_EQ(tapsBelow, 1);

  hand.tap(kRightArrow);
  hand.tap(kRightArrow);
  EXPECT_EQ(pager.getCurrIndex(), 2) << "the second tap came too soon";
  hand.wait(200ms);
  // 180 below the arrow's centre still hits it, so its touch area reaches at least that far.
  hand.tap(kLeftArrow + Vec2{0, 180});
  EXPECT_EQ(pager.getCurrIndex(), 1);
  // Still 1: the tap that came too soon turned no page, yet the arrow kept it from the rectangle
  // below.
  EXPECT_EQ(tapsBelow, 1);
}

TEST_F(PagerTest, AnArrowLosesItsTintEvenWhenItsConditionEndsInMidPress) {
  bool allowed = true;
  const auto& arrow =
      stage.add<ScrollArrow>({.tapCondition = [&] { return allowed; }, .tapAction = [] { ADD_FAILURE(); }});
  const DisplayObject& image = *arrow.children().back();
  hand.press({});
  EXPECT_NE(image.fillColor(), Color{});
  // The condition holds at the press and fails at the lift. The action must then not run, but the
  // tint has to go all the same.
  allowed = false;
  hand.lift({});
  EXPECT_EQ(image.fillColor(), Color{});
}

TEST_F(PagerTest, SoundsOnlyForAnAudibleChangeOfPage) {
  int sounds = 0;
  // Each request for a sound name raises the counter, so it tells how often the pager wanted to
  // play.
  ScrollablePage& pager = addPager({.totalPages = 9, .soundID = [&] { return std::to_string(++sounds); }});
  pager.gotoPage({.num = 1});
  pager.gotoPage({.num = 2, .instant = true});
  pager.gotoPage({.num = 3, .mute = true});
  EXPECT_EQ(sounds, 0);
  // Three turns give two sounds: page 5 follows page 4 with no time between, while page 6 comes
  // 100 ms later.
  pager.gotoPage({.num = 4});
  pager.gotoPage({.num = 5});
  hand.wait(100ms);
  pager.gotoPage({.num = 6});
  EXPECT_EQ(sounds, 2);
}

TEST_F(PagerTest, ACarouselRecyclesItsPieces) {
  // Page numbers run on below 1 instead of wrapping: with five pages, 0 stands for page 5 and -1
  // for page 4. An even total puts its extra piece on the left.
  EXPECT_THAT(pagesOf(addPager({.totalPages = 5, .isCarousel = true})), ElementsAre(1, 2, 3, -1, 0));
  EXPECT_THAT(pagesOf(addPager({.totalPages = 6, .isCarousel = true})), ElementsAre(1, 2, 3, -2, -1, 0));
  stage.removeChildren();

  const ScrollablePage& carousel = addPager({.totalPages = 3, .isCarousel = true});
  swipe(-400, 100ms);
  EXPECT_THAT(pagesOf(carousel), ElementsAre(1, 2, 3));
  // From page 2 three swipes lead to 1, 0 and -1. The pieces are renumbered around that, and with
  // three pages -1 is marked as dot 2.
  for (int i = 0; i < 3; ++i) swipe(400, 100ms);
  EXPECT_THAT(pagesOf(carousel), ElementsAre(-2, -1, 0));
  EXPECT_EQ(carousel.getCurrentPiece().localToContent().x, 0);
  EXPECT_EQ(markedPage(*carousel.dots), 2);
}

TEST_F(PagerTest, ACarouselEndsALongDragItselfAndCannotBeCaughtFarFromItsPage) {
  ScrollablePage& carousel = addPager({.totalPages = 3, .scrollDur = 1500ms, .isCarousel = true, .maxDragDist = 500});
  hand.press(kGrab);
  // 510 exceeds maxDragDist, so the page turns while the finger is still down.
  hand.moveTo(kGrab - Vec2{510, 0});
  EXPECT_EQ(carousel.getCurrIndex(), 2);
  hand.lift(kGrab);

  hand.press(kGrab);
  EXPECT_FALSE(isDragged(carousel));
  hand.lift(kGrab);
  // Page 2 rests at -1000, so the carousel is now within 100 of it and can be caught, though the
  // 1500 ms slide is still under way.
  hand.waitUntil([&] { return carousel.x() < -900; }, 1s);
  hand.press(kGrab);
  EXPECT_TRUE(isDragged(carousel));
}

TEST_F(PagerTest, DotsAreCentredAndNeedTwoPages) {
  auto& dots = stage.add<PageDots>({.total = 5, .x = 1000, .centered = true});
  EXPECT_NEAR(dots.contentBounds().centre().x, 1000, 8);
  // Page 6 does not exist among five, and the mark is on the first dot afterwards.
  dots.goTo(6);
  EXPECT_EQ(markedPage(dots), 1);

  auto& single = stage.add<PageDots>({.total = 1, .isCarousel = true});
  // A single page has no dots at all, so goTo must cope with an empty group.
  single.goTo(1);
  EXPECT_EQ(single.numChildren(), 0);
  EXPECT_FALSE(stage.add<PageDots>({.total = 1, .dynamic = true}).isVisible());
}

}  // namespace
}  // namespace wz
