#pragma once

#include <memory>
#include <string>

#include "runtime/display/displayObject.h"
#include "runtime/text/textDef.h"

namespace wz {

class TextLayout;
class TextureSource;

// One or more lines of text in the fill colour: `parent.add<Text>({.text = "Play", .size = 60})`. Its size is right as
// soon as it is set. An empty text is 0 wide and one line high.
class Text : public DisplayObject {
 public:
  using Def = TextDef;

  Text(Spawn spawn, Def def);
  ~Text() override;

  const std::string& text() const { return def_.text; }
  void setText(std::string text);
  const std::string& font() const { return def_.font; }
  float fontSize() const { return def_.size; }
  void setFontSize(float size);
  void setWrapWidth(float width);

  int lineCount() const;
  // Whether a word is wider than the wrap width, and sticks out of it.
  bool overflows() const;
  // Characters that no installed font can show.
  int missingGlyphs() const;
  // The x, in the text's own coordinates, of a cursor that stands before the given byte.
  float cursorX(std::size_t byte) const;

  Vec2 size() const override;
  void paint(Painter& painter) const override;

 private:
  template <class T>
  void change(T& field, T value);
  const TextLayout& layout() const;

  Def def_;
  // Made when first needed, and dropped by any change.
  mutable std::unique_ptr<TextLayout> layout_;
  mutable std::shared_ptr<const TextureSource> texture_;
  mutable float texturePixelsPerUnit_ = 0;
};

}  // namespace wz
