/*
 * Opens the parents' page through a Visitor, first against a local test server, then with no hosts
 * set. The served page is made of plain colours, so a test tells from single pixels of a
 * screenshot whether the page shows and how far it has scrolled. Without hosts the tests expect a
 * bundled page at once, chosen by locale. The last test runs two of the others again under strace,
 * to see which of them opens a socket.
 */
#include <gmock/gmock.h>

#include "runtime/media/webView.h"
#include "runtime/net/network.h"
#include "runtime/render/offscreenRenderer.h"
#include "support/runtime/sampleMedia.h"
#include "support/runtime/shell.h"
#include "visitor.h"

namespace wz {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Looks the key up in the visitor's own language, so the answer does not hang on one locale's
// wording.
bool says(Visitor& visitor, const char* key) {
  return visitor.findText(visitor.app().common().language.getString(key).text);
}

Pixels look(Visitor& visitor) { return visitor.renderer().screenshot(visitor.runtime()); }

void scrollDown(Visitor& visitor) {
  visitor.hand().drag({halfW, 1400}, {halfW, 300}, 300ms);
  visitor.hand().wait(2s);
}

struct ServedParents : testing::Test {
  // The page is 900px of red above 300px with no colour of its own, where the body's blue shows
  // through. The same pixel is therefore red before a scroll and blue after it.
  ServedParents() {
    server.serve("/xj-for-parents-ios",
                 {"<body style='margin:0;background:#00f'><div style='height:900px;background:#f00'></div>"
                  "<div style='height:300px'></div>"});
    visitor.reachHome();
  }

  // Declared before the visitor, whose initialiser reads it. Members are destroyed in reverse, so
  // the visitor also goes first.
  TestServer server;
  Visitor visitor{connectedTo(server)};
};

TEST_F(ServedParents, ThePageFollowsTheLoadingTextAndScrolls) {
  visitor.openParents();
  EXPECT_TRUE(says(visitor, "internet required"));
  EXPECT_THAT(visitor.all<WebView>(), IsEmpty());
  visitor.hand().wait(1400ms);
  visitor.awaitNetwork();
  EXPECT_EQ(look(visitor).at(512, 700), kRed);
  scrollDown(visitor);
  EXPECT_EQ(look(visitor).at(512, 700), kBlue);
  EXPECT_EQ(look(visitor).at(512, 40), kWhite) << "the page has covered the title bar";
}

TEST_F(ServedParents, AnUnreachableProbeSaysSoAndTheNextVisitTriesAgain) {
  for (const bool reachable : {false, true}) {
    // One visitor makes both visits, the failing one first, so a remembered failure would spoil
    // the second pass.
    visitor.settings().hosts.reachability = reachable ? server.host() : kDeadHost;
    visitor.openParents();
    visitor.hand().wait(1400ms);
    visitor.awaitNetwork();
    EXPECT_EQ(says(visitor, "no internet"), !reachable);
    EXPECT_EQ(says(visitor, "internet required"), reachable);
    EXPECT_EQ(visitor.all<WebView>().size(), reachable ? 1 : 0);
    visitor.hand().key(Key::back);
    visitor.reachHome();
  }
}

TEST_F(ServedParents, LeavingStopsTheTest) {
  visitor.openParents();
  // Leaving proves something only while a request is under way.
  ASSERT_TRUE(visitor.hand().waitUntil([&] { return visitor.runtime().network().pendingCount() > 0; }, 2s));
  visitor.navigation().backToHome();
  // Checked with no wait in between: leaving itself must drop the request.
  EXPECT_EQ(visitor.runtime().network().pendingCount(), 0);
  visitor.reachHome();
  EXPECT_THAT(server.requests(), Not(testing::Contains("/xj-for-parents-ios")));
}

TEST(WithoutHosts, TheBundledPageShowsAtOnceOnAJourneyThroughTheGame) {
  Visitor visitor({.hosts = {}});
  visitor.reachHome();
  visitor.openParents();
  EXPECT_FALSE(says(visitor, "internet required"));
  const Pixels top = look(visitor);
  EXPECT_FALSE(looksLike(top.at(512, 120), kWhite)) << "no banner";
  scrollDown(visitor);
  EXPECT_GT(visitor.all<WebView>().at(0)->scroll(), 1000);
  EXPECT_FALSE(look(visitor) == top);
  visitor.hand().key(Key::back);
  visitor.reachHome();

  Navigation& navigation = visitor.navigation();
  // These stops are part of the journey that is traced for sockets below.
  const std::pair<Callback, SceneId> stops[] = {{[&] { navigation.loadMoreAppsScene(); }, SceneId::moreApps},
                                                {[&] { navigation.onGoToSettings(); }, SceneId::settings},
                                                {[&] { navigation.onGoToCharacters(); }, SceneId::characters},
                                                {[&] { navigation.onExitLevel(); }, SceneId::levels},
                                                {[&] { navigation.onLoadGame(1); }, SceneId::game}};
  for (const auto& [request, screen] : stops) {
    request();
    visitor.reach(screen);
    visitor.hand().wait(2s);
  }
  EXPECT_THAT(visitor.errors(), IsEmpty());
}

TEST(WithoutHosts, ParentsReadTheBundledPageInTheGamesLanguage) {
  // The last locale names no real language and falls back to the American English page.
  for (const auto& [locale, page] : {std::pair{"de-DE", "parents/de.html"},
                                     {"zh-Hant-TW", "parents/ch_tr.html"},
                                     {"es-MX", "parents/es_latin.html"},
                                     {"xx-YY", "parents/en_us.html"}}) {
    Visitor visitor({.locale = locale, .hosts = {}});
    visitor.reachHome();
    visitor.openParents();
    ASSERT_EQ(visitor.all<WebView>().size(), 1) << locale;
    EXPECT_EQ(visitor.all<WebView>().at(0)->address(), page);
    EXPECT_THAT(visitor.errors(), IsEmpty());
  }
}

TEST(WithoutHosts, ThatJourneyOpensNoNetworkSocket) {
  // The leak checker cannot run under a tracer.
  const auto trace = [](const std::string& test) {
    // Inherited shard variables could make the inner run skip the one test that it is asked for.
    const ShellResult result = runInBuildFolder(
        "ASAN_OPTIONS=detect_leaks=0 env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX strace -f -e trace=network "
        "tests/journeys_tests --gtest_filter=" +
        test);
    // Without this, a filter that matched nothing would give a trace with no sockets and pass.
    EXPECT_THAT(result.output, HasSubstr("PASSED  ] 1 test"));
    return result.output;
  };
  // The text is also found in AF_INET6, so both kinds of internet socket count.
  EXPECT_THAT(trace("WithoutHosts.TheBundledPage*"), Not(HasSubstr("AF_INET")));
  EXPECT_THAT(trace("ServedParents.LeavingStopsTheTest"), HasSubstr("AF_INET")) << "the trace is blind";
}

}  // namespace
}  // namespace wz
