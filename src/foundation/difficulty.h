#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wz {

// Each difficulty has its own levels and its own progress.
enum class Difficulty { easy, hard };

inline constexpr std::array kDifficulties{Difficulty::easy, Difficulty::hard};

constexpr std::string_view toString(Difficulty difficulty) { return difficulty == Difficulty::easy ? "easy" : "hard"; }

constexpr std::optional<Difficulty> parseDifficulty(std::string_view word) {
  for (const Difficulty difficulty : kDifficulties) {
    if (word == toString(difficulty)) return difficulty;
  }
  return std::nullopt;
}

// One value for each difficulty.
template <typename T>
struct PerDifficulty {
  T easy{};
  T hard{};

  constexpr T& operator[](Difficulty difficulty) { return difficulty == Difficulty::easy ? easy : hard; }
  constexpr const T& operator[](Difficulty difficulty) const { return difficulty == Difficulty::easy ? easy : hard; }
  bool operator==(const PerDifficulty&) const = default;
};

}  // namespace wz
