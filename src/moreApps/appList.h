#pragma once

#include <optional>
#include <string>
#include <vector>

#include "moreApps/appCatalogue.h"

namespace wz {

class Random;

using AppIds = std::vector<std::string>;

// The apps that are on sale in that store, the highest index first, and each in one edition only.
AppIds makeOrderedAppList(const AppCatalogue& catalogue, Store store);

// The catalogue's global feature, else one of this app's own features, else any other than `previous`. Never this app.
std::optional<std::string> pickFeaturedApp(const AppCatalogue& catalogue, const AppIds& listed,
                                           const std::optional<std::string>& previous, Random& random);

}  // namespace wz
