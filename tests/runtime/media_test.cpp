/*
 * Serves films and pages from a local test server, loads them into full-screen views and checks
 * the colours on screen, the reported events and the requests that reached the server. Loading is
 * asynchronous: the helpers start it, then run the runtime until an event arrives or no request is
 * pending. After that, films and scrolling are driven by waits on the simulated hand. Much of it
 * feeds in damaged or unfriendly content, which has to end in a plain failure or a harmless page.
 */
#include <gmock/gmock.h>

#include "runtime/media/film.h"
#include "runtime/media/videoView.h"
#include "runtime/media/webView.h"
#include "runtime/net/network.h"
#include "support/runtime/probes.h"
#include "support/runtime/sampleMedia.h"
#include "support/runtime/screenshot.h"
#include "support/runtime/testRuntime.h"
#include "support/runtime/testServer.h"

namespace wz {
namespace {

using testing::ElementsAre;

struct MediaTest : testing::Test {
  // At 1024 by 768 a pixel of the window is a pixel of a page.
  bool shows(Rgba color, int x, int y) { return looksLike(screenshot(test.runtime).at(x, y), color); }

  template <class View>
  View& addFullScreen() {
    auto& view = test.stage.add<View>(kContentSize);
    view.setPosition(kContentSize / 2);
    return view;
  }

  VideoView& loadVideo(const std::string& address) {
    events.clear();
    auto& view = addFullScreen<VideoView>();
    // The handler is set before the load, so that no event is missed. It writes to the shared
    // list, where a late event from an earlier view would show up too.
    view.onVideo([this](VideoEvent event) { events.push_back(event); });
    view.load(address, VideoSource::remote);
    EXPECT_TRUE(events.empty()) << "reported from inside the call";
    // The first event may be ready or failed, so callers check which it was.
    awaitRealWorld(test.hand, [&] { return !events.empty(); });
    return view;
  }

  WebView& loadPage(const std::string& html) {
    server.serve("/site/page", {html});
    auto& view = addFullScreen<WebView>();
    view.request(server.address("/site/page"));
    awaitNetwork();
    return view;
  }

  void awaitNetwork() {
    // Styles and images count as well as the page, so pixels are examined only once nothing is
    // pending.
    awaitRealWorld(test.hand, [&] { return test.runtime.network().pendingCount() == 0; });
  }

  // The server is declared before the runtime, whose device is set up with the server's
  // certificate.
  TestServer server;
  TestRuntime test{{.device = {.trustedCertificates = server.certificate()}}};
  std::vector<VideoEvent> events;
};

TEST_F(MediaTest, AVideoPlaysPausesEndsAndStartsAgainWithItsSound) {
  server.serve("/film.mp4", {redThenBlueFilm()});
  VideoView& video = loadVideo(server.address("/film.mp4"));
  video.play();
  test.hand.wait(300ms);
  EXPECT_TRUE(shows(kRed, 512, 384));
  // A 16:9 picture 1024 pixels wide is 576 high, which leaves bars of 96 pixels above and below.
  // Row 40 lies in the upper one.
  EXPECT_FALSE(shows(kRed, 512, 40)) << "16:9 was stretched to 4:3";
  EXPECT_NE(channelOf(test.runtime, "film"), 0);

  video.pause();
  // Longer than the whole film, so a pause that let time run on would be noticed.
  test.hand.wait(2s);
  EXPECT_TRUE(shows(kRed, 512, 384));
  EXPECT_EQ(channelOf(test.runtime, "film"), 0);

  video.play();
  test.hand.wait(400ms);
  // 300 ms before the pause and 400 ms after it make 700 ms, in the blue half of a film of about
  // one second.
  EXPECT_TRUE(shows(kBlue, 512, 384));
  EXPECT_THAT(events, ElementsAre(VideoEvent::ready));
  test.hand.wait(1s);
  EXPECT_THAT(events, ElementsAre(VideoEvent::ready, VideoEvent::ended));

  video.seekToStart();
  video.play();
  // There is no wait before this check: the first picture has to be back at once.
  EXPECT_TRUE(shows(kRed, 512, 384));
  video.remove();
  EXPECT_EQ(channelOf(test.runtime, "film"), 0);
}

TEST(Film, ItsSoundIsBroughtToTheMixersRate) {
  const auto film = Film::open(redThenBlueFilm());
  ASSERT_TRUE(film);
  // Samples divided by channels and rate give seconds, so a wrong conversion of the rate would
  // change the length.
  EXPECT_NEAR(static_cast<double>(film->sound().size()) / kStereo / kSampleRate, 1, 0.06);
  EXPECT_GT(std::ranges::max(film->sound()), 2000);
}

TEST_F(MediaTest, WhatIsNoFilmFailsAndFetchesNothingElse) {
  const std::string film = redThenBlueFilm();
  server.serve("/inner.mp4", {film});
  const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + server.address("/inner.mp4") + "\n";
  // In turn: a good film under an error status, nothing, plain text, half a film, and a playlist
  // that points to another address.
  for (const Reply& reply : {Reply{film, 404}, {""}, {"words"}, {film.substr(0, film.size() / 2)}, {playlist}}) {
    server.serve("/bad.mp4", reply);
    loadVideo(server.address("/bad.mp4")).play();
    test.hand.wait(2s);
    // Exactly one failure is reported, even though play was called on the failed view.
    EXPECT_THAT(events, ElementsAre(VideoEvent::failed));
  }
  // The film named in the playlist was not asked for.
  EXPECT_THAT(server.requests(), testing::Each("/bad.mp4"));
}

TEST(Film, DamageAnywhereEndsInAPictureOrARefusal) {
  const std::string whole = redThenBlueFilm();
  const auto keepsTheLibraryLoaded = Film::open(whole);
  // A fixed seed repeats the same damage on each run, so a failing round can be found again by its
  // number.
  Random random(1);
  for (int round = 0; round < 60; ++round) {
    std::string damaged = whole;
    for (int i = 0; i < 12; ++i) damaged[random.range(0, static_cast<int>(whole.size()) - 1)] ^= 0x5a;
    // A refusal is a fine outcome. A film that does open must still give a picture late in its
    // course.
    if (const auto film = Film::open(damaged)) {
      EXPECT_FALSE(film->pictureAt(900ms, {64, 36}).empty()) << round;
    }
  }
}

TEST_F(MediaTest, APageShowsItsStylesAndImagesAndScrolls) {
  // The tile's address is relative to the style sheet's folder, not to the page's.
  server.serve("/site/css/main.css", {"body { margin: 0 } div { height: 1500px; background: #f00 }"
                                      "p { margin: 0; height: 100px; background: url(tile.png) }"});
  server.serve("/site/css/tile.png", {plainPng(kBlue)});
  server.serve("/logo.png", {plainPng(kGreen, {100, 100})});
  WebView& view = loadPage("<link rel=stylesheet href=css/main.css><div><img src=/logo.png></div><p></p>");
  EXPECT_TRUE(shows(kGreen, 50, 50));
  EXPECT_TRUE(shows(kRed, 500, 740));

  test.hand.drag({1000, 1400}, {1000, 200}, 300ms);
  test.hand.wait(2s);
  // The page is 1500 + 100 pixels high and the window shows 768. Scroll is measured in content
  // units, two to a pixel.
  EXPECT_FLOAT_EQ(view.scroll(), 2 * (1600 - 768)) << "the glide ends at the bottom";
  EXPECT_TRUE(shows(kRed, 50, 50));
  // At the bottom, the last 100 pixels of the page fill rows 668 to 768.
  EXPECT_TRUE(shows(kBlue, 500, 740));

  test.hand.key(Key::wheelUp);
  test.hand.wait(1s);
  EXPECT_TRUE(shows(kRed, 500, 740));
}

TEST_F(MediaTest, ATableKeepsItsSpansWithinWhatABrowserAllowsAndWhatThePageCanAfford) {
  const std::string style = "<body style='margin:0'><style>table { border-spacing: 0 } td { padding: 0 }</style>";
  // 200 cells of 1000 columns each over 401 rows would be 80 million places to lay out.
  std::string hostile = style + "<table><tr>";
  for (int i = 0; i < 200; ++i) hostile += "<td colspan=65534 rowspan=65534 style='height:1px'></td>";
  for (int i = 0; i < 400; ++i) hostile += "<tr><td style='height:1px'></td>";
  loadPage(hostile + "</table><div style='height:100px; background:#00f'></div>");
  // The 401 rows of one pixel put the blue block at rows 401 to 501.
  EXPECT_TRUE(shows(kBlue, 500, 450)) << "the rows are laid out, though the spans are not";
  EXPECT_FALSE(shows(kBlue, 500, 50));

  // Even without spans, 600 rows as wide as one of 600 cells are too many places: that table is left out.
  std::string wide = style + "<table><tr>";
  for (int i = 0; i < 600; ++i) wide += "<td>";
  for (int i = 0; i < 599; ++i) wide += "<tr><td style='height:1px'>";
  loadPage(wide + "</table><div style='height:100px; background:#00f'></div>");
  // Had the table been laid out, its rows would have pushed the blue block far below row 50.
  EXPECT_TRUE(shows(kBlue, 500, 50));

  // What the page can afford stays as it is: a span of two columns, and one of all rows there are.
  loadPage(style +
           "<table><tr><td colspan=2 style='background:#f00; height:100px'></td></tr>"
           "<tr><td style='width:200px; height:100px'></td><td style='width:200px'></td></tr></table>"
           "<table><tr><td rowspan=65534 style='background:#f00; width:200px'></td>"
           "<td style='width:200px; height:100px'></td></tr><tr><td style='height:100px'></td></tr></table>");
  // Each column is 200 wide, so column 350 is red only if the cell spans both.
  EXPECT_TRUE(shows(kRed, 350, 50));
  // The second table starts at row 200 and its second row at 300. Red at row 350 on the left shows
  // the row span, while the cell to its right has no colour.
  EXPECT_TRUE(shows(kRed, 100, 350));
  EXPECT_FALSE(shows(kRed, 300, 350));
}

TEST_F(MediaTest, APageLeadsOnlyToItsOwnHost) {
  server.serve("/site/next", {"<body style='background:#00f'>next"});
  const WebView& view = loadPage(
      "<style>a { display: block; height: 100px }</style><a href='https://127.0.0.1:1/'>away</a>"
      "<a href='file:///etc/passwd'>file</a><a href=next>next</a>");
  // Taps are in content units, so each link of 100 pixels is 200 units high, and these heights
  // fall on the first two links.
  for (const float y : {100.f, 300.f}) {
    test.hand.tap({60, y});
    EXPECT_EQ(test.runtime.network().pendingCount(), 0);
  }
  test.hand.tap({60, 500});
  awaitNetwork();
  EXPECT_EQ(view.address(), server.address("/site/next"));
  EXPECT_TRUE(shows(kBlue, 500, 700));
}

TEST_F(MediaTest, AHostilePageShowsNoLocalFileAndDoesNoHarm) {
  const std::string secret = test.scratch.path() + "/secret.png";
  // A real picture, so that any of the three ways to it, by redirect, file address or bare path,
  // would turn the checked pixel red.
  savePng(Pixels({400, 400}, kRed), secret);
  server.serve("/site/self.css", {"@import url(self.css);"});
  server.serve("/site/torn.png", {plainPng(kRed, {400, 400}).substr(0, 60)});
  server.serve("/site/moved.png", {.status = 302, .location = "file://" + secret});
  std::string html = "<link rel=stylesheet href=self.css><img src=torn.png><img src=moved.png>";
  html += "<img src='file://" + secret + "'><img src='" + secret + "'>\xff\xfe";
  // Nesting this deep would exhaust the stack of a layout that recursed without a bound.
  for (int i = 0; i < 50'000; ++i) html += "<div>";
  loadPage(html);
  EXPECT_TRUE(shows(kWhite, 200, 200));
  EXPECT_THAT(test.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace wz
