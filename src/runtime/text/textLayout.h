#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/render/pixels.h"
#include "runtime/text/textDef.h"

struct _PangoLayout;

namespace wz {

// For whoever sets text with Pango itself, and then unrefs it.
_PangoLayout* createUnhintedLayout(const std::string& language);

// A shaped text. Its measures are unhinted, so they are the same at every resolution and without any drawing.
class TextLayout {
 public:
  // `language`, such as "ja" or "zh_tw", picks among the regional forms of Chinese characters.
  TextLayout(const TextDef& def, const std::string& language);

  Vec2 size() const { return size_; }
  int lineCount() const;
  // Each line's text, its trailing spaces included.
  std::vector<std::string> lines() const;
  // Wider than the wrap width when a word is.
  float widestLine() const;
  int missingGlyphs() const;
  // Where the glyphs lie, from the top left of the text's box, which they may overhang.
  Bounds inkBox() const;

  // From the box's left edge to a cursor that stands before the given byte.
  float cursorX(std::size_t byte) const;

  // The ink box in white.
  Pixels rasterise(float pixelsPerUnit) const;

 private:
  std::unique_ptr<_PangoLayout, void (*)(void*)> layout_;
  Vec2 size_;
};

}  // namespace wz
