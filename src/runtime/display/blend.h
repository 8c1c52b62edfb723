#pragma once

#include <cstdint>

namespace wz {

// Named as in the OpenGL blend functions.
enum class BlendFactor : std::uint8_t {
  zero,
  one,
  srcColor,
  oneMinusSrcColor,
  dstColor,
  oneMinusDstColor,
  srcAlpha,
  oneMinusSrcAlpha,
  dstAlpha,
  oneMinusDstAlpha,
  srcAlphaSaturate,
};

// The factors apply to premultiplied colours. The default is ordinary painting over.
struct Blend {
  BlendFactor srcColor = BlendFactor::one;
  BlendFactor srcAlpha = BlendFactor::one;
  BlendFactor dstColor = BlendFactor::oneMinusSrcAlpha;
  BlendFactor dstAlpha = BlendFactor::oneMinusSrcAlpha;

  bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdd{.dstColor = BlendFactor::one, .dstAlpha = BlendFactor::one};

}  // namespace wz
