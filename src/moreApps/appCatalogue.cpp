/*
 * Turns the catalogue's JSON into plain records for one store. The small readers give an empty or
 * absent value for a field that is missing or of the wrong type, so a bad field costs only itself.
 * `parseCatalogue` refuses the whole text only when it is not JSON, nests too deeply or lists too
 * many apps.
 */
#include "moreApps/appCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/net/address.h"
#include "runtime/system/device.h"

namespace wz {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 16;
constexpr std::size_t kMostApps = 100;
constexpr std::size_t kLongestText = 2048;  // bytes

std::string storeKey(Store store) {
  switch (store) {
    case Store::google:
      return "google";
    case Store::amazon:
      return "amazon";
    case Store::samsung:
      return "samsung";
    default:
      return "ios";
  }
}

// Counts arrays and objects, not the plain values inside them: with 16 levels, sixteen nested
// arrays pass and a seventeenth fails. The level is tested before the children are visited, which
// bounds the recursion too.
bool nestsWithin(const Json& value, int levels) {
  if (!value.is_structured()) return true;
  return levels > 0 &&
         std::all_of(value.begin(), value.end(), [&](const Json& child) { return nestsWithin(child, levels - 1); });
}

// Null when it is missing, or when `record` is no object.
const Json& field(const Json& record, const std::string& name) {
  // Static, because the function returns a reference that must outlive the call.
  static const Json kNull;
  const auto found = record.find(name);
  return found == record.end() ? kNull : *found;
}

std::string toText(const Json& value) {
  const auto* text = value.get_ptr<const std::string*>();
  // A text over the limit is dropped whole, not cut short.
  return text && text->size() <= kLongestText ? *text : "";
}

std::string textOf(const Json& record, const std::string& name) { return toText(field(record, name)); }

std::string linkOf(const Json& record, const std::string& name) {
  const std::string link = textOf(record, name);
  return isWebAddress(link) ? link : "";
}

// Keeps the number and order of the elements, since one that cannot be read becomes an empty item:
// `["a", 5, "b"]` read with `toText` gives "a", "" and "b". The call in `decltype` is not run; it
// only names the item type.
template <class Read>
auto listOf(const Json& record, const std::string& name, Read read) {
  std::vector<decltype(read(record))> items;
  const Json& list = field(record, name);
  if (list.is_array()) std::transform(list.begin(), list.end(), std::back_inserter(items), read);
  return items;
}

LocalText readLocalText(const Json& item) { return {textOf(item, "lang"), textOf(item, "text")}; }

std::optional<AcquireType> readAcquireType(const Json& value) {
  // No text at all gives nothing, while an unknown word gives `other`.
  if (!value.is_string()) return std::nullopt;
  if (value == "get") return AcquireType::get;
  return value == "buy" ? AcquireType::buy : AcquireType::other;
}

StoreEntry readStoreEntry(const Json& entry) {
  const std::string preferredText = textOf(entry, "appIconText2");
  return {.appStoreLink = linkOf(entry, "appStoreLink"),
          .appIcon = textOf(entry, "appIcon"),
          .appIconText = preferredText.empty() ? textOf(entry, "appIconText") : preferredText,
          .acquireType = readAcquireType(field(entry, "acquireType")),
          .videoLink = linkOf(entry, "videoLink"),
          .features = listOf(entry, "features", toText)};
}

AppRecord readApp(const Json& record, Store store) {
  const Json& index = field(record, "index");
  return {.index = index.is_number() ? std::optional(index.get<double>()) : std::nullopt,
          .titles = listOf(record, "titles", readLocalText),
          .descriptions = listOf(record, "descriptions", readLocalText),
          .isBundle = textOf(record, "isBundle") == "yes",
          .bannerGraphic = textOf(record, "bannerGraphic"),
          .bannerGraphicLink = linkOf(record, "bannerGraphicLink"),
          .store = readStoreEntry(field(record, storeKey(store)))};
}

}  // namespace

const AppRecord& AppCatalogue::app(std::string_view id) const {
  static const AppRecord kNone;
  const auto found = apps.find(id);
  return found == apps.end() ? kNone : found->second;
}

std::optional<AppCatalogue> parseCatalogue(std::string_view json, Store store) {
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !nestsWithin(root, kDeepestNesting)) return std::nullopt;

  // For Samsung the two top-level values are read from the `_ios` keys, although each app's entry
  // still comes from its "samsung" object.
  const std::string featureKey = storeKey(store == Store::samsung ? Store::apple : store);
  AppCatalogue catalogue{.graphicsDir = textOf(root, "graphicsDir"),
                         .globalFeature = textOf(root, "globalFeature_" + featureKey),
                         .directLink = linkOf(root, "directLink_" + featureKey)};
  if (const Json& apps = field(root, "apps"); apps.is_object()) {
    // One app too many refuses the catalogue; the list is not shortened.
    if (apps.size() > kMostApps) return std::nullopt;
    for (const auto& [id, record] : apps.items()) catalogue.apps.emplace(id, readApp(record, store));
  }
  return catalogue;
}

// Unlike `parseCatalogue`, this parses with exceptions on, so text that is not JSON throws.
std::string indentedCatalogue(std::string_view json) { return Json::parse(json).dump(2); }

}  // namespace wz
