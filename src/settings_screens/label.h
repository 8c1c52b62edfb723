#pragma once

#include <string>

#include "runtime/display/group.h"
#include "runtime/text/text.h"

namespace wz {

struct LabelDef {
  std::string text;
  Vec2 position;
  Vec2 anchor{0.5f, 0.5f};  // its x also aligns the lines
  Vec2 box;                 // the lines wrap at its width, and shrink to its height
  float size = 70;
  const char* font = "Arial";
  Color color = {};
};

Text& createLabel(Group& parent, LabelDef def);

}  // namespace wz
