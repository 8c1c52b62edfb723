/*
 * Checks the home screen by tapping its controls at chosen moments and looking at which screen is
 * asked for next. Most tests build a Home, which starts a session without a scene, applies any
 * preparation, enters the home screen and, when destroyed, expects no errors. Timing matters
 * throughout: the entrance, the settings strip and the parental lock each decide whether a tap
 * counts, so the waits before taps are part of what is tested.
 */
#include <gmock/gmock.h>

#include "grownUp.h"
#include "menus.h"
#include "navigation/navHome/navHome.h"
#include "runtime/display/sprite.h"
#include "runtime/text/text.h"
#include "support/runtime/probes.h"

namespace wz {
namespace {

using testing::IsEmpty;

// The home screen, at the moment it has entered.
struct Home : Session {
  explicit Home(SessionDef def = {}, const std::function<void(App&)>& prepare = {}) : Session(withNoScene(def)) {
    // Runs before the screen is entered, so that a changed name or setting is already in place
    // when the screen is built.
    if (prepare) prepare(app());
    navigation().backToHome();
    EXPECT_TRUE(reaches(*this, SceneId::home));
  }
  ~Home() { EXPECT_THAT(errors(), IsEmpty()); }

  // Static because it is called while the base class is still waiting to be constructed.
  static SessionDef withNoScene(SessionDef def) {
    def.withoutScene = true;
    return def;
  }
  Navigation& navigation() { return app().navigation(); }
  NavHome& screen() { return screenOf<NavHome>(*this); }
  // Changes as soon as another screen is asked for, which the timing tests rely on.
  SceneId requested() { return *navigation().getCurrLevelName(); }
  // Milliseconds until another screen is asked for; the limit when none is.
  double timeToLeave(Ms limit = 3000ms) {
    const Ms start = runtime().now();
    hand().waitUntil([&] { return requested() != SceneId::home; }, limit);
    return static_cast<double>((runtime().now() - start).count());
  }
};

// Slack for measured times: an expected 1720 ms passes anywhere from 1650 to 1790.
constexpr double kTwoTicksMs = 70;

TEST(Home, LeadsANewPlayerToTheFirstPuzzleAndBackAgain) {
  Session play;
  ASSERT_TRUE(reaches(play, SceneId::home));
  play.hand().wait(1000ms);
  tapOn(play, screenOf<NavHome>(play).playButton());
  ASSERT_TRUE(reaches(play, SceneId::characters));
  tapOn(play, *play.app().navigation().nextButton());
  ASSERT_TRUE(reaches(play, SceneId::levels));
  play.hand().wait(1500ms);
  play.hand().tap({halfW, halfH});
  ASSERT_TRUE(reaches(play, SceneId::game));
  EXPECT_EQ(play.app().navigation().activeChapterNum(), 1);

  // The back key retraces the path one screen at a time; on the home screen itself it neither
  // exits nor disables anything.
  for (const SceneId next : {SceneId::levels, SceneId::characters, SceneId::home}) {
    play.hand().wait(500ms);
    play.hand().key(Key::back);
    ASSERT_TRUE(reaches(play, next));
  }
  play.hand().wait(1000ms);
  play.hand().key(Key::back);
  play.hand().wait(1000ms);
  EXPECT_FALSE(play.hasExited());
  EXPECT_TRUE(screenOf<NavHome>(play).isEnabled());
  EXPECT_THAT(play.errors(), IsEmpty());
}

TEST(Home, PlayWaitsForTheEntranceAndThenShutsOutTheOtherControls) {
  Home home;
  // After 300 ms the entrance is still under way, so the tap must leave the button at its normal
  // scale.
  home.hand().wait(300ms);
  tapOn(home, home.screen().playButton());
  EXPECT_EQ(home.screen().playButton().xScale(), 1);
  home.hand().wait(1000ms);
  ASSERT_TRUE(home.screen().isEnabled());

  tapOn(home, home.screen().playButton());
  const Ms tapped = home.runtime().now();
  tapOn(home, home.screen().settingsButton());
  tapOn(home, home.screen().forParents());
  EXPECT_FALSE(home.navigation().parentLock.isOpen());
  for (const Sprite* sprite : allBelow<Sprite>(home.screen())) EXPECT_FALSE(sprite->isPlaying());

  home.timeToLeave();
  // Counted from the tap on play, since the two taps after it may use up time before timeToLeave
  // starts its own count.
  EXPECT_NEAR(static_cast<double>((home.runtime().now() - tapped).count()), 1720, kTwoTicksMs);
  EXPECT_EQ(home.requested(), SceneId::characters);
}

TEST(Home, TheSettingsPillTakesTapsOnlyWhileItsStripRests) {
  struct Case {
    Ms tapAt;
    double leavesAfter;
  };
  // Equals the default limit of timeToLeave, which is what it measures when nobody leaves.
  constexpr double kNever = 3000;
  // A tap after 1200 ms must lead away about 540 ms later, so 470 to 610 passes; taps at 700 and
  // 2700 ms meet a moving strip and must do nothing.
  for (const Case wanted : {Case{700ms, kNever}, {1200ms, 540}, {2700ms, kNever}, {3200ms, 300}}) {
    SCOPED_TRACE(wanted.tapAt.count());
    Home home;
    home.hand().wait(wanted.tapAt);
    home.hand().tap(home.screen().settingsButton().localToContent());
    EXPECT_NEAR(home.timeToLeave(), wanted.leavesAfter, kTwoTicksMs);
    EXPECT_EQ(home.requested(), wanted.leavesAfter == kNever ? SceneId::home : SceneId::settings);
  }
}

TEST(Home, TheLongestNameStaysOnItsStrip) {
  const std::string name(kMaxNameCharacters, 'W');
  Home home({}, [&](App& app) { app.profiles().active().setName(name); });
  home.hand().wait(1500ms);
  const std::vector<Text*> texts = allBelow<Text>(home.screen());
  const auto found = std::ranges::find(texts, name, &Text::text);
  ASSERT_NE(found, texts.end());
  EXPECT_GE((*found)->contentBounds().xMin, home.screen().settingsButton().x() - 850);
}

TEST(Home, OnlyAPassedLockOpensTheParentsScreen) {
  Home home;
  home.hand().wait(1000ms);
  tapOn(home, home.screen().forParents());
  home.hand().wait(600ms);
  ASSERT_TRUE(home.navigation().parentLock.isOpen());
  // Dismissing the lock must leave the player at home; only the second attempt, which holds the
  // named digit, goes on.
  home.hand().key(Key::back);
  home.hand().wait(600ms);
  EXPECT_FALSE(home.navigation().parentLock.isOpen());
  EXPECT_EQ(home.requested(), SceneId::home);

  tapOn(home, home.screen().forParents());
  home.hand().wait(600ms);
  passLock(home);
  EXPECT_EQ(home.requested(), SceneId::parents);
}

TEST(Home, TheParentsTabFollowsTheSettings) {
  // Without the gate the tab opens the parents' screen directly; with external links forbidden it
  // does nothing. No lock appears in either case.
  Home ungated({}, [](App& app) { app.common().settings.parentsGate = false; });
  Home closed({}, [](App& app) { app.common().settings.externalLinksAllowed = false; });
  for (Home* home : {&ungated, &closed}) {
    home->hand().wait(1000ms);
    tapOn(*home, home->screen().forParents());
    EXPECT_FALSE(home->navigation().parentLock.isOpen());
  }
  EXPECT_EQ(ungated.requested(), SceneId::parents);
  EXPECT_EQ(closed.requested(), SceneId::home);
  EXPECT_TRUE(closed.screen().isEnabled());
}

TEST(Home, ItsControlsKeepTheirPlacesOnEveryScreenAndInWinter) {
  const float playY = Home().screen().playButton().y();
  for (const PixelSize window : {PixelSize{1024, 768}, {1920, 1080}, {2520, 1080}}) {
    Home home({.date = {2026, 12, 24}, .window = window});
    home.hand().wait(20'000ms);
    const NavHome& screen = home.screen();
    EXPECT_NEAR(screen.playButton().y(), playY, 0.01f);
    // Clipping a control to the visible area changes its bounds if any part sticks out, so
    // equality means that it is wholly on screen.
    for (const DisplayObject* control : {&screen.forParents(), &screen.settingsButton()})
      EXPECT_EQ(control->contentBounds().within(home.runtime().screen().visible), control->contentBounds());
  }
}

}  // namespace
}  // namespace wz
