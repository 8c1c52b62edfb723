/*
 * Keeps a text's definition and derives two things from it on demand: a layout that measures, and
 * a texture that is drawn. Asking for a size or a cursor place builds just the layout, while
 * painting also rasterises it for the current scale. A setter that alters the definition drops
 * both. The texture is white and takes the fill colour as it is drawn, so a new colour needs no
 * new texture.
 */
#include "runtime/text/text.h"

#include "runtime/render/painter.h"
#include "runtime/render/textureSource.h"
#include "runtime/runtime.h"
#include "runtime/system/device.h"
#include "runtime/text/textLayout.h"

namespace wz {
namespace {

// Drawn finer than the screen needs, a text stays crisp between pixels and can swell a little without being redrawn.
constexpr float kOversampling = 1.5f;
// Shrunk further than this, filtering would skip pixels and thin strokes would break up.
constexpr float kMostOversampling = 2.25f;

}  // namespace

Text::Text(Spawn spawn, Def def) : DisplayObject(spawn), def_(std::move(def)) { setFillColor(def_.color); }

Text::~Text() = default;

template <class T>
void Text::change(T& field, T value) {
  // An equal value keeps the layout and the texture, so setting the same text in every tick costs
  // one comparison.
  if (field == value) return;
  field = std::move(value);
  layout_.reset();
  texture_.reset();
}

void Text::setText(std::string text) { change(def_.text, std::move(text)); }
void Text::setFontSize(float size) { change(def_.size, size); }
void Text::setWrapWidth(float width) { change(def_.width, width); }

int Text::lineCount() const { return layout().lineCount(); }
bool Text::overflows() const { return def_.width > 0 && layout().widestLine() > def_.width; }
int Text::missingGlyphs() const { return layout().missingGlyphs(); }
float Text::cursorX(std::size_t byte) const { return localBounds().xMin + layout().cursorX(byte); }
Vec2 Text::size() const { return layout().size(); }

const TextLayout& Text::layout() const {
  // The locale is read when a layout is built, so a layout that already exists keeps the language
  // it was made with.
  if (!layout_) layout_ = std::make_unique<TextLayout>(def_, runtime().device().locale.identifier);
  return *layout_;
}

void Text::paint(Painter& painter) const {
  if (def_.text.empty()) return;
  const Bounds box = localBounds();
  const Bounds ink = Affine{.tx = box.xMin, .ty = box.yMin}.apply(layout().inkBox());
  if (!painter.canShow(ink)) return;

  const float needed = painter.pixelsPerUnit();
  // At 2 pixels per unit the texture is made at 3. It then serves while the need stays between 3 /
  // 2.25, about 1.33, and 3; outside that range it is made again.
  if (!texture_ || texturePixelsPerUnit_ < needed || texturePixelsPerUnit_ > needed * kMostOversampling) {
    texturePixelsPerUnit_ = needed * kOversampling;
    texture_ = std::make_shared<MemoryTexture>(layout().rasterise(texturePixelsPerUnit_));
  }
  painter.quad(texture_.get(), ink, {0, 0, 1, 1}, fillColor());
}

}  // namespace wz
