/*
 * Measures by the runtime's clock how soon the start film gives way to the home screen, with and
 * without a click or the film itself. timeToHome does this for the two timing tests and also
 * checks that the hand-over happened once.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "runtime/media/videoView.h"
#include "runtime/render/offscreenRenderer.h"
#include "support/runtime/sampleMedia.h"
#include "support/runtime/testRuntime.h"
#include "visitor.h"

namespace wz {
namespace {

// How long after the start the home screen is asked for, with a click at that time.
Ms timeToHome(App& app, Hand& hand, std::optional<Ms> clickAt = {}) {
  if (clickAt) {
    hand.wait(*clickAt);
    hand.tap({halfW, halfH});
  }
  EXPECT_TRUE(hand.waitUntil([&] { return app.navigation().getCurrLevelName() == SceneId::home; }, 10s));
  const Ms time = app.runtime().now();
  // The time is already taken, so these five seconds don't count; they give a second hand-over the
  // chance to leave another back button behind.
  hand.wait(5s);
  EXPECT_EQ(allBelow<BackButton>(app.runtime().stage()).size(), 1) << "each hand-over makes a back button";
  EXPECT_TRUE(allBelow<VideoView>(app.runtime().stage()).empty());
  return time;
}

TEST(Splash, ShowsItsFilmOverTheWhiteWithItsJingle) {
  Visitor visitor;
  const auto centre = [&] { return visitor.renderer().screenshot(visitor.runtime()).at(512, 384); };
  visitor.hand().wait(400ms);
  EXPECT_EQ(centre(), kWhite);
  visitor.hand().wait(2s);
  EXPECT_FALSE(looksLike(centre(), kWhite));
  EXPECT_NE(channelOf(visitor.runtime(), "film"), 0);
  visitor.reachHome();
  EXPECT_THAT(visitor.errors(), testing::IsEmpty());
}

TEST(Splash, HandsOverOnceAndSoonerAfterAClick) {
  // The film runs from about 0.7 s to 4.1 s.
  const std::pair<std::optional<Ms>, Ms> cases[] = {{{}, 4250ms}, {200ms, 4250ms}, {1000ms, 1520ms}, {3900ms, 4250ms}};
  // A click at 200 ms comes before the film and changes nothing, one at 1000 ms cuts it short, and
  // one at 3900 ms is too near the end to gain any time.
  for (const auto& [clickAt, handOver] : cases) {
    Session session;
    EXPECT_NEAR(timeToHome(session.app(), session.hand(), clickAt).count(), handOver.count(), 100);
  }
}

TEST(Splash, AMissingFilmStillLeadsHome) {
  const ScratchFolder withoutFilm;
  for (const auto& entry : std::filesystem::directory_iterator(buildFolders().resources)) {
    // Every entry but misc is linked, so the film is missing while the app still finds its other
    // resources.
    if (entry.path().filename() != "misc") create_symlink(entry.path(), withoutFilm.path() / entry.path().filename());
  }
  for (const auto& [clickAt, handOver] : {std::pair<std::optional<Ms>, Ms>{{}, 2400ms}, {1000ms, 1400ms}}) {
    const ScratchFolder documents;
    TestRuntime test({.folders = {withoutFilm.path(), documents.path()}});
    test.runtime.log().setDebugEnabled(true);
    App app(test.runtime);
    app.start();
    EXPECT_NEAR(timeToHome(app, test.hand, clickAt).count(), handOver.count(), 100);
    EXPECT_THAT(test.log, testing::Contains("errorCode"));
    test.runtime.sendSystemEvent(SystemEvent::exit);
  }
}

}  // namespace
}  // namespace wz
