#pragma once

#include <string>

#include "runtime/core/color.h"
#include "runtime/text/font.h"

namespace wz {

enum class TextAlign { left, center, right };

// Lengths are content units.
struct TextDef {
  std::string text = {};  // UTF-8; other bytes show as replacement marks
  std::string font = kSystemFont;
  float size = 40;
  float width = 0;  // lines wrap at this width, which is then the text's own; 0 wraps nowhere
  TextAlign align = TextAlign::left;
  Color color = {};  // the first fill colour
};

}  // namespace wz
