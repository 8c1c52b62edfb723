/*
 * Builds the list of apps to show in a store and picks the one to feature. `makeOrderedAppList`
 * sorts by index and then drops surplus editions in passes whose order matters; `pickFeaturedApp`
 * chooses only from such a list.
 */
#include "moreApps/appList.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/settings.h"

namespace wz {
namespace {

constexpr std::string_view kOwnId = Settings::appLocalName;

AppIds onSaleByIndex(const AppCatalogue& catalogue) {
  const auto count = static_cast<double>(catalogue.apps.size());
  std::map<double, std::string, std::greater<>> places;
  for (const auto& [id, app] : catalogue.apps) {
    const double index = app.index.value_or(0);
    // Only whole numbers from 1 to the number of records count: among three records, a missing
    // index, 2.5 and 4 are all left out. Of two apps with the same index the one whose id sorts
    // first stays, as `emplace` does not overwrite.
    if (index >= 1 && index <= count && index == std::floor(index)) places.emplace(index, id);
  }
  AppIds ids;
  for (const auto& [index, id] : places) {
    if (!catalogue.app(id).store.appStoreLink.empty()) ids.push_back(id);
  }
  return ids;
}

bool isEditionOf(std::string_view edition, std::string_view id) {
  return edition == std::string(id) + "_full" || edition == std::string(id) + "_freemium";
}

void dropOwnOtherEdition(AppIds& ids) {
  if (!existsInTable(ids, kOwnId)) return;
  const auto other =
      std::ranges::find_if(ids, [](const auto& id) { return isEditionOf(id, kOwnId) || isEditionOf(kOwnId, id); });
  if (other != ids.end()) ids.erase(other);
}

void dropAll(AppIds& ids, const AppIds& unwanted) {
  std::erase_if(ids, [&](const auto& id) { return existsInTable(unwanted, id); });
}

// Of two editions the cheaper one stays.
void dropOtherEditions(AppIds& ids) {
  AppIds unwanted;
  // `foo` beside `foo_full` drops `foo_full`, but `foo` beside `foo_freemium` drops `foo`. The ids
  // are collected first, since erasing inside the loop would upset it.
  for (const std::string& id : ids) {
    const auto edition = std::ranges::find_if(ids, [&](const auto& other) { return isEditionOf(other, id); });
    if (id != kOwnId && edition != ids.end()) unwanted.push_back(*edition == id + "_full" ? *edition : id);
  }
  dropAll(ids, unwanted);
}

void preferUndergroundEditions(AppIds& ids) {
  AppIds unwanted;
  for (const std::string& id : ids) {
    const std::string edition = id + "_undergr";
    // The underground edition replaces the plain one, except for this app, which keeps its own id.
    if (existsInTable(ids, edition)) unwanted.push_back(id == kOwnId ? edition : id);
  }
  dropAll(ids, unwanted);
}

}  // namespace

AppIds makeOrderedAppList(const AppCatalogue& catalogue, Store store) {
  AppIds ids = onSaleByIndex(catalogue);
  // Must come first: if this app were `foo_full`, the next pass would drop it in favour of a
  // listed `foo`.
  dropOwnOtherEdition(ids);
  dropOtherEditions(ids);
  if (store == Store::amazon) preferUndergroundEditions(ids);
  return ids;
}

std::optional<std::string> pickFeaturedApp(const AppCatalogue& catalogue, const AppIds& listed,
                                           const std::optional<std::string>& previous, Random& random) {
  AppIds notPrevious = listed;
  std::erase(notPrevious, previous);
  // In order of preference; the first group with a usable app decides. `previous` is kept out of
  // the last group only, so a global feature may repeat.
  for (AppIds candidates : {AppIds{catalogue.globalFeature}, catalogue.app(kOwnId).store.features, notPrevious}) {
    std::erase_if(candidates, [&](const auto& id) { return id.empty() || id == kOwnId || !existsInTable(listed, id); });
    if (std::optional<std::string> picked = random.pick(candidates)) return picked;
  }
  return std::nullopt;
}

}  // namespace wz
