/*
 * Checks how a catalogue of apps is read from JSON, cut down to an ordered list for one store, and
 * used to pick the app to feature. The tests mostly build a small catalogue in code, and one
 * parses text with broken entries. Random picks are drawn repeatedly from a fixed seed, and the
 * set of results is compared.
 */
#include "moreApps/appList.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "foundation/settings.h"
#include "runtime/core/random.h"

namespace wz {
namespace {

const std::string kOwn(Settings::appLocalName);

// All on sale, and listed in the order given.
AppCatalogue catalogueOf(const AppIds& ids) {
  AppCatalogue catalogue;
  // A higher index is listed earlier, so the numbers count down: for three ids they are 3, 2 and
  // 1.
  for (auto index = static_cast<double>(ids.size()); const std::string& id : ids) {
    catalogue.apps[id] = {.index = index--, .store = {.appStoreLink = "https://store.example/"}};
  }
  return catalogue;
}

TEST(AppList, KeepsOneEditionOfEachApp) {
  // Columns are the store, the ids in the catalogue and the ids expected. Under Store::amazon "a"
  // gives way to "a_undergr", while our own app stays under its plain id.
  const std::tuple<Store, AppIds, AppIds> cases[] = {
      {Store::none, {"b", "c", "a"}, {"b", "c", "a"}},
      {Store::none, {kOwn + "_freemium", kOwn}, {kOwn}},
      {Store::none, {"a_full", "a", "b", "b_freemium"}, {"a", "b_freemium"}},
      {Store::google, {"a", "a_undergr"}, {"a", "a_undergr"}},
      {Store::amazon, {"a", "a_undergr", kOwn, kOwn + "_undergr"}, {"a_undergr", kOwn}},
  };
  for (const auto& [store, ids, listed] : cases) EXPECT_EQ(makeOrderedAppList(catalogueOf(ids), store), listed);
}

TEST(AppList, ReadsItsOwnStoreAndPassesOverWhatIsMalformed) {
  const std::string sale = R"("ios": {"appStoreLink": "https://store.example/"})";
  // Only "a" and "b" are fit to list for Store::none, which reads the "ios" entries: bad titles do
  // not cost "a" its place, but a bad index or link drops the app. Doubled braces are fmt's way to
  // write one.
  const std::string json = fmt::format(R"({{"globalFeature_ios": "a", "directLink_ios": "file:///x", "apps": {{
      "a": {{"index": 1, {0}, "titles": 7}}, "b": {{"index": 2, {0}}}, "text": {{"index": "3", {0}}},
      "half": {{"index": 3.5, {0}}}, "far": {{"index": 1e300, {0}}}, "odd": [],
      "unsafe": {{"index": 4, "ios": {{"appStoreLink": "file:///x"}}}},
      "droid": {{"index": 5, "google": {{"appStoreLink": "https://store.example/"}}}}}}}})",
                                       sale);
  const AppCatalogue desktop = parseCatalogue(json, Store::none).value();
  EXPECT_EQ(makeOrderedAppList(desktop, Store::none), (AppIds{"b", "a"}));
  EXPECT_EQ(desktop.directLink, "");
  EXPECT_EQ(makeOrderedAppList(parseCatalogue(json, Store::google).value(), Store::google), AppIds{"droid"});
  EXPECT_EQ(parseCatalogue(json, Store::google)->globalFeature, "");
  // Samsung falls back on the "ios" keys, where Google, just above, finds no feature of its own.
  EXPECT_EQ(parseCatalogue(json, Store::samsung)->globalFeature, "a");
}

TEST(AppList, FeaturesTheGlobalAppThenOurOwnChoiceThenAnyButTheLast) {
  const AppIds ids{kOwn, "a", "b", "c"};
  const std::tuple<std::string, AppIds, std::set<std::string>> cases[] = {
      {"a", {"b"}, {"a"}},
      {kOwn, {"a", "b", "unlisted"}, {"a", "b"}},
      {"unlisted", {kOwn}, {"b", "c"}},
  };
  Random random(1);
  for (const auto& [global, features, possible] : cases) {
    AppCatalogue catalogue = catalogueOf(ids);
    catalogue.globalFeature = global;
    catalogue.apps[kOwn].store.features = features;
    std::set<std::string> seen;
    // The "a" passed here is the app featured last. It is ruled out just in the third case, where
    // neither the global choice nor our own list names a usable app.
    for (int i = 0; i < 40; ++i) seen.insert(pickFeaturedApp(catalogue, ids, "a", random).value());
    EXPECT_EQ(seen, possible);
  }
  EXPECT_FALSE(pickFeaturedApp(catalogueOf({kOwn}), {kOwn}, {}, random));
}

}  // namespace
}  // namespace wz
