#pragma once

#include <string>
#include <string_view>

namespace wz {

// A folder of the resources, ending in "/". Adding a name gives a path: `blocksDir + "gear/gears.png"`.
struct AssetFolder {
  const char* path;

  operator std::string() const { return path; }
  std::string operator+(std::string_view name) const { return std::string(path).append(name); }
};

inline constexpr AssetFolder cImgDir{"zImages/"};          // shared images, masks and emitters
inline constexpr AssetFolder soundsCommonDir{"zSounds/"};  // shared sounds and the songs
inline constexpr AssetFolder blocksDir{"blocks/"};         // a folder for each element kind
inline constexpr AssetFolder charactersDir{"characters/"};
inline constexpr AssetFolder navImgDir{"navigation/myImages/"};
inline constexpr AssetFolder navSndDir{"navigation/mySounds/"};
inline constexpr AssetFolder moreAppsImgDir{"moreApps/interface/"};
inline constexpr AssetFolder miscDir{"misc/"};  // the splash and the parental lock
inline constexpr AssetFolder miscImgDir{"misc/miscImages/"};

}  // namespace wz
