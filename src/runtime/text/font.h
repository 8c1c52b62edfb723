#pragma once

#include <string_view>

namespace wz {

// Fonts are asked for by name; these two stand for the system's own.
inline constexpr const char* kSystemFont = "system";
inline constexpr const char* kSystemFontBold = "system-bold";

// An installed face. Scripts that it lacks fall back to Noto through Fontconfig.
struct FontFace {
  const char* family;
  int weight;  // 400 is regular, 700 bold
  bool smallCaps = false;
};

// The installed face that stands in for a font name; the system font for a name it does not know.
FontFace standInFor(std::string_view fontName);

}  // namespace wz
