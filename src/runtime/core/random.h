#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

namespace wz {

// The same seed gives the same numbers on every machine, which the standard library's distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // A whole number from one bound to the other, both included, in either order.
  int range(int a, int b) {
    if (a > b) std::swap(a, b);
    const auto count = static_cast<std::uint64_t>(std::int64_t{b} - a) + 1;
    return static_cast<int>(a + static_cast<std::int64_t>(next() % count));
  }

  // From 0 up to, not including, 1.
  float fraction() { return static_cast<float>(next() >> 40) / (1 << 24); }
  float between(float from, float to) { return from + (to - from) * fraction(); }
  bool oneIn(int chances) { return range(1, chances) == 1; }

  // Each as likely as any other; nothing from an empty list, which draws no number.
  template <std::ranges::random_access_range List>
  auto pick(const List& list) -> std::optional<std::ranges::range_value_t<const List>> {
    if (std::ranges::empty(list)) return std::nullopt;
    return std::ranges::begin(list)[range(0, static_cast<int>(std::ranges::size(list)) - 1)];
  }
  // A list whose type says that it holds something always gives one.
  template <class T, std::size_t N>
  requires(N > 0) T pick(const std::array<T, N>& list) { return list[range(0, static_cast<int>(N) - 1)]; }
  template <class T, std::size_t N>
  T pick(const T (&list)[N]) {
    return list[range(0, static_cast<int>(N) - 1)];
  }
  template <class T, std::size_t N>
  requires(N > 0 && N != std::dynamic_extent) std::remove_cv_t<T> pick(std::span<T, N> list) {
    return list[range(0, static_cast<int>(N) - 1)];
  }

  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[range(0, i)]);
  }

 private:
  // SplitMix64.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace wz
