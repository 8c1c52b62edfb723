#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

enum class Store;

// The maker's apps, as one store sees them (docs/online.md). A text that was absent or of another type is empty, and so
// is a link that was no web address.

struct LocalText {
  std::string lang;
  std::string text;  // in the built-in catalogue, a key of the "moreApps" texts
};

enum class AcquireType { get, buy, other };

struct StoreEntry {
  std::string appStoreLink;
  std::string appIcon;
  std::string appIconText;  // a key of the "moreApps" texts
  std::optional<AcquireType> acquireType;
  std::string videoLink;
  std::vector<std::string> features;
};

struct AppRecord {
  std::optional<double> index;
  std::vector<LocalText> titles, descriptions;
  bool isBundle = false;
  std::string bannerGraphic;
  std::string bannerGraphicLink;
  StoreEntry store;
};

struct AppCatalogue {
  // An empty record for an id that it lacks.
  const AppRecord& app(std::string_view id) const;

  std::map<std::string, AppRecord, std::less<>> apps;
  std::string graphicsDir;
  std::string globalFeature;
  std::string directLink;
};

// Nothing for text that is not JSON, or that is larger or deeper than any catalogue.
std::optional<AppCatalogue> parseCatalogue(std::string_view json, Store store);

// Text that `parseCatalogue` accepts, laid out for people.
std::string indentedCatalogue(std::string_view json);

}  // namespace wz
