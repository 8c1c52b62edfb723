/*
 * Runs whole sessions against a local server that offers a catalogue of other apps, and checks
 * what reaches the home screen, the catalogue's own screen, the outside links and the disk. Shop
 * patches a parsed example so that its links lead to the server and publishes it; its visitor then
 * walks through the program with taps and drags. Tests that alter the catalogue do so before the
 * first reachHome(), because two visits to the home screen make only one request for it. The
 * fixture adds a check for errors at the end, while the table of faults builds a new Shop for each
 * of its rows.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "exampleCatalogue.h"
#include "grownUp.h"
#include "misc/video.h"
#include "moreApps/moreApps.h"
#include "moreApps/moreAppsIcon.h"
#include "moreApps/screen/appRow.h"
#include "moreApps/screen/videoOverlay.h"
#include "runtime/media/alert.h"
#include "runtime/net/network.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/text/text.h"
#include "support/runtime/sampleMedia.h"
#include "visitor.h"

namespace wz {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCataloguePath = "/more-apps/data/more_apps_info.txt";
constexpr Vec2 kBanner{halfW, 400};
constexpr Vec2 kHomeIcon{145, 1410};

// The maker's server with the example of docs/, in which the second app is featured, and a visitor who trusts it.
struct Shop {
  // The body runs after the members at the end of the struct have been built, so the server's
  // address is known here. Nothing is asked for until a test calls reachHome(). The three pictures
  // have different colours, so one pixel tells which of them is drawn.
  Shop() {
    catalogue["graphicsDir"] = server.address("/graphics/");
    second()["videoLink"] = server.address("/second.mp4");
    server.serve("/graphics/second_icon.png", {plainPng(kGreen)});
    server.serve("/graphics/second_banner.jpg", {plainPng(kBlue)});
    server.serve("/graphics/first_banner.jpg", {plainPng(kRed)});
    publish();
  }

  Json& second() { return catalogue["apps"]["second_app"]["ios"]; }
  // Serves a copy made by dump(), so a later change to catalogue reaches the server only through
  // another call.
  void publish() { server.serve(kCataloguePath, {catalogue.dump()}); }
  MoreApps& moreApps() { return visitor.navigation().moreApps(); }
  bool isLocked() { return visitor.navigation().parentLock.isOpen(); }
  bool hasStoredCopy() { return visitor.runtime().files().exists("serverData.json", Folder::documents); }

  // Compares only the beginning of a request, so a path also counts requests with a query after
  // it, and a folder counts all that lies in it.
  auto requestsFor(const std::string& path) const {
    return std::ranges::count_if(server.requests(), [&](const auto& asked) { return asked.starts_with(path); });
  }

  // Takes a place in content units, which the screenshot holds at half size: kHomeIcon at (145,
  // 1410) is read from pixel (72, 705).
  bool shows(Rgba color, Vec2 at) {
    const Pixels picture = visitor.renderer().screenshot(visitor.runtime());
    return looksLike(picture.at(static_cast<int>(at.x / 2), static_cast<int>(at.y / 2)), color);
  }

  // Waits for the network once the screen is up, so that the pictures it asks for have been
  // answered before a test looks at them.
  void openScreen() {
    visitor.reachHome();
    visitor.hand().tap(kHomeIcon);
    visitor.reach(SceneId::moreApps);
    visitor.awaitNetwork();
    visitor.hand().wait(1s);
  }

  // Rows count from 0.
  void scrollToRow(int row) {
    // The finger moves by 900 - y, which brings the row to a height of 900 if the list follows it:
    // a row at 1300 needs a slide from 1400 to 1000. The finger then rests before it lifts, so
    // that the list is not let go while moving.
    const float y = visitor.all<AppRow>().at(row)->localToContent().y;
    visitor.hand().press({100, 1400});
    visitor.hand().slide({100, 1400}, {100, 1400 - y + 900}, 200ms);
    visitor.hand().wait(200ms);
    visitor.hand().lift({100, 1400 - y + 900});
    visitor.hand().wait(200ms);
  }

  void watchVideoOfRow(int row) {
    scrollToRow(row);
    // The video link is taken to be the last text found in the row, so a text added after it would
    // get the tap instead.
    visitor.hand().tap(allBelow<Text>(*visitor.all<AppRow>().at(row)).back()->localToContent());
  }

  // The order of these members matters: the visitor is connected to the server, so it must be
  // built after it and destroyed before it.
  Json catalogue = Json::parse(kExampleCatalogue);
  TestServer server;
  Visitor visitor{connectedTo(server)};
};

struct Catalogue : testing::Test, Shop {
  // Runs before the members of Shop are destroyed, so the visitor can still be asked, and every
  // test of this fixture ends with the check.
  ~Catalogue() override { EXPECT_THAT(visitor.errors(), IsEmpty()); }
};

TEST_F(Catalogue, PutsItsIconOnTheHomeScreenAndIsFetchedOnlyOnce) {
  for (int visit = 1; visit <= 2; ++visit) {
    visitor.reachHome();
    EXPECT_TRUE(shows(kGreen, kHomeIcon));
    EXPECT_TRUE(visitor.findText("New game!"));
    visitor.navigation().onGoToSettings();
    visitor.reach(SceneId::settings);
    EXPECT_FALSE(shows(kGreen, kHomeIcon));
    visitor.navigation().backToHome();
  }
  EXPECT_EQ(requestsFor(kCataloguePath + std::string("?timeStamp=")), 1);
  EXPECT_EQ(visitor.all<MoreAppsIcon>().size(), 1);
}

TEST_F(Catalogue, ItsScreenShowsBannersAndRows) {
  openScreen();
  EXPECT_TRUE(shows(kBlue, kBanner)) << "the featured app leads";
  // A drag to the left brings on the banner after the featured one.
  visitor.hand().drag(kBanner + Vec2{300, 0}, kBanner - Vec2{300, 0}, 200ms);
  visitor.hand().wait(2s);
  EXPECT_TRUE(shows(kRed, kBanner));

  // Each title must stand more than 200 below the one before it, which proves the order of the
  // rows as well as their presence.
  float above = 0;
  for (const char* title : {"Wuzzlets: Gloamhold", "First app", "Second app", "Both apps"}) {
    ASSERT_TRUE(visitor.findText(title)) << title;
    const float y = visitor.findText(title)->localToContent().y;
    EXPECT_GT(y, above + 200) << title;
    above = y;
  }
  scrollToRow(2);
  EXPECT_TRUE(shows(kGreen, {400, visitor.all<AppRow>().at(2)->localToContent().y}));
  EXPECT_EQ(requestsFor("/graphics/gloamhold_icon.png"), 0) << "that one is in the resources";
}

TEST_F(Catalogue, AVideoFileLoopsWithoutTheLockUntilTheBackKey) {
  server.serve("/second.mp4", {redThenBlueFilm()});
  openScreen();
  watchVideoOfRow(2);
  awaitRealWorld(visitor.hand(), [&] { return channelOf(visitor.runtime(), "film") != 0; });
  // The looks fall 250, 750 and 1250 ms into the loop. Red at the third, after blue, shows that
  // the film has begun again.
  for (const Rgba color : {kRed, kBlue, kRed}) {
    visitor.hand().wait(250ms);
    EXPECT_TRUE(shows(color, {halfW, halfH}));
    visitor.hand().wait(250ms);
  }
  // The sound must stop with the key itself, whereas the overlay has a second to go away.
  visitor.hand().key(Key::back);
  EXPECT_EQ(channelOf(visitor.runtime(), "film"), 0);
  visitor.hand().wait(1s);
  EXPECT_THAT(visitor.all<VideoOverlay>(), IsEmpty());
  EXPECT_TRUE(visitor.isOn(SceneId::moreApps));
}

TEST_F(Catalogue, EveryOutsideLinkAsksTheLockFirst) {
  openScreen();
  const std::pair<Callback, const char*> ways[] = {
      {[&] { visitor.hand().tap(kBanner); }, "https://maker.example/second"},
      {[&] { visitor.tapText("Review"); }, "https://store.example/gloamhold"},
      {[&] {
         visitor.hand().tap({400, visitor.all<AppRow>()[0]->localToContent().y});
       },
       "https://store.example/gloamhold"},
      {[&] { watchVideoOfRow(1); }, "https://videos.example/first-mp4"},  // a page, though it ends in "mp4"
  };
  std::vector<std::string> opened;
  for (const auto& [use, link] : ways) {
    // Each way is tried twice. Leaving the lock with the back key must add nothing to the opened
    // links, and passing it must add exactly one, so the whole list is compared each time.
    for (const bool pass : {false, true}) {
      use();
      visitor.awaitNetwork();
      ASSERT_TRUE(isLocked()) << link;
      pass ? passLock(visitor) : visitor.hand().key(Key::back);
      visitor.awaitNetwork();
      if (pass) opened.emplace_back(link);
      EXPECT_EQ(visitor.openedLinks(), opened);
    }
  }
}

TEST_F(Catalogue, ADirectLinkOnTheIconAsksTheLockToo) {
  catalogue["globalFeature_ios"] = "second_app";
  catalogue["directLink_ios"] = "https://maker.example/offer";
  publish();
  visitor.reachHome();
  visitor.hand().tap(kHomeIcon);
  visitor.hand().wait(500ms);
  EXPECT_THAT(visitor.openedLinks(), IsEmpty());
  // The icon stays dimmed while the lock is open and must be back at full strength once the link
  // has been opened.
  EXPECT_FLOAT_EQ(moreApps().icon()->alpha(), 0.4f);
  passLock(visitor);
  visitor.hand().wait(1s);
  EXPECT_THAT(visitor.openedLinks(), ElementsAre("https://maker.example/offer"));
  EXPECT_EQ(moreApps().icon()->alpha(), 1);
  EXPECT_TRUE(visitor.isOn(SceneId::home));
}

TEST_F(Catalogue, ALostConnectionIsAnAlertButNotAfterLeaving) {
  openScreen();
  // Changed only after the screen has loaded, so the rows and the video link are there and just
  // the check before the video fails.
  visitor.settings().hosts.reachability = kDeadHost;
  watchVideoOfRow(2);
  visitor.awaitNetwork();
  EXPECT_TRUE(visitor.findText("Warning"));
  visitor.tapText("Ok");
  EXPECT_THAT(visitor.all<Alert>(), IsEmpty());

  visitor.settings().hosts.reachability = server.host();
  // The host answers again by now, so a callback that outlived its screen would have something to
  // report. Leaving must drop it.
  visitor.app().common().probes.testIsReachable([](bool) { ADD_FAILURE() << "answered a screen that has gone"; });
  visitor.navigation().backToHome();
  visitor.reachHome();
}

TEST_F(Catalogue, WithoutAConnectionItsScreenIsTheBuiltInOneWithNoBanners) {
  visitor.reachHome();
  visitor.settings().hosts.connection = kDeadHost;
  openScreen();
  EXPECT_EQ(visitor.all<AppRow>().size(), 1);
  EXPECT_TRUE(visitor.findText("Wuzzlets: Gloamhold"));
  visitor.hand().drag(kBanner, kBanner - Vec2{600, 0}, 200ms);
  EXPECT_TRUE(shows(kWhite, kBanner));
}

TEST_F(Catalogue, DamagedPicturesStayGreyAndADamagedVideoClosesWithTheNoInternetAlert) {
  // Fifty bytes cover the signature and header of a PNG, 33 bytes together, and then the file
  // breaks off, so the damage shows only in what follows them.
  server.serve("/graphics/second_banner.jpg", {plainPng(kBlue).substr(0, 50)});
  server.serve("/second.mp4", {redThenBlueFilm().substr(0, 900)});
  openScreen();
  EXPECT_TRUE(shows({237, 237, 237}, kBanner));
  watchVideoOfRow(2);
  visitor.awaitNetwork();
  awaitRealWorld(visitor.hand(), [&] { return !visitor.all<Alert>().empty(); });
  EXPECT_TRUE(visitor.findText("Warning"));
  visitor.hand().wait(500ms);
  EXPECT_THAT(visitor.all<VideoOverlay>(), IsEmpty());
  visitor.tapText("Ok");
  EXPECT_THAT(visitor.all<Alert>(), IsEmpty());
  EXPECT_TRUE(visitor.isOn(SceneId::moreApps));
}

TEST_F(Catalogue, AVideoThatNeverArrivesKeepsItsSpinnerTurningUntilClosed) {
  server.serve("/second.mp4", {.stalls = true});
  openScreen();
  watchVideoOfRow(2);
  visitor.hand().wait(1s);
  EXPECT_FALSE(visitor.all<VideoPlayer>().at(0)->isLoaded());
  EXPECT_TRUE(shows({74, 222, 196}, {halfW, halfH})) << "the spinner";
  visitor.hand().tap({1855, 339});
  visitor.hand().wait(500ms);
  EXPECT_THAT(visitor.all<VideoOverlay>(), IsEmpty());
  EXPECT_THAT(visitor.all<Alert>(), IsEmpty());
}

TEST_F(Catalogue, ATitleFallsBackToEnglishButADescriptionDoesNot) {
  SessionDef def = connectedTo(server);
  // The locale has to be set before the visitor is built from the definition, hence a second
  // visitor beside the fixture's own.
  def.locale = "de-DE";
  Visitor german(def);
  german.reachHome();
  const MoreApps& apps = german.navigation().moreApps();
  EXPECT_EQ(apps.getAppData("first_app").title, "First app");
  EXPECT_EQ(apps.getAppData("second_app").title, "Zweite App");
  EXPECT_EQ(apps.getAppData("second_app").description, "");
}

TEST(CatalogueFaults, EachLeavesTheBuiltInCatalogueAndNoIcon) {
  const auto answer = [](const Reply& reply) {
    // The reply is captured by value, because the temporary it is made from is gone before the
    // fault is caused.
    return [reply](Shop& shop) { shop.server.serve(kCataloguePath, reply); };
  };
  const auto edit = [](auto change) {
    return [change](Shop& shop) {
      change(shop.catalogue);
      shop.publish();
    };
  };
  // Captured by reference in the table, so it must be declared before it and outlive the loop.
  const TestServer stranger;
  struct Fault {
    const char* name;
    std::function<void(Shop&)> cause;
    // True where only the icon or its picture fails: the catalogue is then kept on disk although
    // its apps are not used.
    bool isStored = false;  // the catalogue itself was sound
  };
  const Fault faults[] = {
      {"404", answer({kExampleCatalogue, 404})},
      {"stall", answer({.stalls = true})},
      {"bad certificate", [&](Shop& shop) { shop.visitor.settings().hosts.maker = stranger.host(); }},
      {"offline", [](Shop& shop) { shop.visitor.settings().hosts.connection = kDeadHost; }},
      {"broken", answer({"{\"apps\": {"})},
      {"no object", answer({"[1]"})},
      {"huge", edit([](Json& json) { json["padding"] = std::string(2 << 20, 'x'); })},
      {"deep", answer({std::string(400'000, '[') + std::string(400'000, ']')})},
      {"without this game", edit([](Json& json) { json["apps"].erase("wuzzlets_gloamhold"); })},
      {"icon missing", [](Shop& shop) { shop.server.serve("/graphics/second_icon.png", {.status = 404}); }, true},
      {"local pictures", edit([](Json& json) { json["graphicsDir"] = "file:///etc/"; }), true},
      {"hostile id", edit([](Json& json) {
         json["apps"]["../escaped"] = json["apps"]["second_app"];
         json["apps"].erase("second_app");
         json["globalFeature_ios"] = "../escaped";
       }),
       true},
  };
  for (const auto& [name, cause, isStored] : faults) {
    SCOPED_TRACE(name);
    // A new Shop for each fault keeps requests and stored files of one row from counting in the
    // next. The fault must be in place before reachHome() starts the fetch.
    Shop shop;
    cause(shop);
    shop.visitor.reachHome();
    EXPECT_EQ(shop.moreApps().icon(), nullptr);
    EXPECT_THAT(shop.moreApps().getAppNames(), ElementsAre("wuzzlets_gloamhold"));
    EXPECT_EQ(shop.hasStoredCopy(), isStored);
    const std::filesystem::path downloads = shop.visitor.runtime().files().path(".", Folder::temporary);
    EXPECT_TRUE(is_empty(downloads));
    // An id used unchanged in a file name would put the icon here, one folder above the downloads.
    EXPECT_FALSE(exists(downloads / "../escaped_icon.png"));
    // The comparison gives 1 for the missing icon and 0 for the rest, so no other fault may lead
    // to even one request for a picture.
    EXPECT_EQ(shop.requestsFor("/graphics/"), std::string(name) == "icon missing");
    EXPECT_THAT(shop.visitor.errors(), IsEmpty());
  }
}

TEST_F(Catalogue, ADamagedIconIsNotBuilt) {
  server.serve("/graphics/second_icon.png", {plainPng(kGreen).substr(0, 50)});
  visitor.reachHome();
  // The picture arrives but cannot be used, and it is not asked for again.
  EXPECT_EQ(requestsFor("/graphics/second_icon.png"), 1);
  EXPECT_EQ(moreApps().icon(), nullptr);
}

}  // namespace
}  // namespace wz
