#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wz {

// What the player collects on the way through a castle. Spiders and bats together are the "bugs".
enum class CollectibleKind { sweets, spiders, bats };

inline constexpr std::array kCollectibleKinds{CollectibleKind::sweets, CollectibleKind::spiders, CollectibleKind::bats};

constexpr std::string_view toString(CollectibleKind kind) {
  constexpr std::array<std::string_view, kCollectibleKinds.size()> kWords{"sweets", "spiders", "bats"};
  return kWords[static_cast<std::size_t>(kind)];
}

// One value for each kind of collectible.
template <typename T>
struct PerCollectible {
  std::array<T, kCollectibleKinds.size()> values{};

  constexpr T& operator[](CollectibleKind kind) { return values[static_cast<std::size_t>(kind)]; }
  constexpr const T& operator[](CollectibleKind kind) const { return values[static_cast<std::size_t>(kind)]; }
  bool operator==(const PerCollectible&) const = default;
};

}  // namespace wz
