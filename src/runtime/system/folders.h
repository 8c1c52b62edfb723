#pragma once

#include <string>
#include <string_view>

namespace wz {

// Where an app's files live. Paths carry no trailing slash; only `resources` has to exist beforehand.
struct Folders {
  std::string resources;  // read-only assets
  std::string documents;  // what is kept between runs
  std::string temporary;  // the place in which a private folder for downloads is made
};

// "resources" beside the executable, $XDG_DATA_HOME/<appName>, and the system's temporary folder.
Folders desktopFolders(std::string_view appName);

}  // namespace wz
