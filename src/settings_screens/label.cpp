/*
 * Adds a text to a group, wrapped at the width of its box, and then fits it to the height of that
 * box.
 */
#include "settings_screens/label.h"

#include "foundation/common/fitText.h"

namespace wz {

Text& createLabel(Group& parent, LabelDef def) {
  // Only an anchor x of exactly 0 or 1 aligns to a side; 0.5 and all other values centre the
  // lines.
  const TextAlign align = def.anchor.x == 0   ? TextAlign::left
                          : def.anchor.x == 1 ? TextAlign::right
                                              : TextAlign::center;
  auto& label = parent.add<Text>({.text = std::move(def.text),
                                  .font = def.font,
                                  .size = def.size,
                                  .width = def.box.x,
                                  .align = align,
                                  .color = def.color});
  label.setAnchor(def.anchor.x, def.anchor.y);
  label.setPosition(def.position);
  return fitText(label, {.height = def.box.y});
}

}  // namespace wz
