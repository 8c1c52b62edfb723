#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "runtime/display/screen.h"

namespace wz {

// Nothing unless the whole text is one number of that type.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

inline constexpr int kSmallestWindowSide = 200;
inline constexpr int kLargestWindowSide = 8192;

// Reads "1024x768"; nothing for other text or a side out of range.
inline std::optional<PixelSize> parseWindowSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const PixelSize size{parseNumber<int>(text.substr(0, cross)).value_or(0),
                       parseNumber<int>(text.substr(cross + 1)).value_or(0)};
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  return shorter >= kSmallestWindowSide && longer <= kLargestWindowSide ? std::optional(size) : std::nullopt;
}

}  // namespace wz
