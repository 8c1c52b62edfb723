#pragma once

#include <limits>

namespace wz {

class Text;

// In content units. A side that is left out has no limit.
struct TextBox {
  float width = std::numeric_limits<float>::max();
  float height = std::numeric_limits<float>::max();
};

// Makes the font smaller until the text fits, so that no translation can leave its place. A text that wraps keeps its
// width, and needs only the height, and a word that is wider than that width shrinks until it fits.
Text& fitText(Text& text, TextBox box);

}  // namespace wz
