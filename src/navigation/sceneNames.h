#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace wz {

enum class SceneId { game, splash, home, parents, levels, characters, settings, moreApps };

// What the scene manager, the settings and the tools call them, in the same order.
inline constexpr std::array<std::string_view, 8> kSceneNames = {
    "game",        "misc.navSplash.navSplash", "navHome", "navParents", "navLevels", "navCharacters",
    "navSettings", "moreApps.code.navMoreApps"};

constexpr std::string_view sceneName(SceneId id) { return kSceneNames[static_cast<std::size_t>(id)]; }

constexpr std::optional<SceneId> sceneNamed(std::string_view name) {
  for (std::size_t i = 0; i < kSceneNames.size(); ++i) {
    if (kSceneNames[i] == name) return static_cast<SceneId>(i);
  }
  return std::nullopt;
}

// What the levels screen is told of the way that led to it.
struct SceneParams {
  bool fromFinishChapter = false;
  bool fromFinishLastChapter = false;
};

}  // namespace wz
