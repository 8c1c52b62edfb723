/*
 * Shapes a text with Pango, measures it and rasterises it through Cairo. The constructor sets the
 * font, the paragraph, the text and the attributes on one layout, and the measuring methods then
 * read that layout, converting from Pango's integer units to content units. Hinting is off, so
 * that drawing at another scale enlarges the same shapes and leaves the measures as they were.
 * Byte offsets refer to the text that the layout holds, which is the given one with its invalid
 * bytes replaced.
 */
#include "runtime/text/textLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/text/lineBreaks.h"

namespace wz {
namespace {

// A clear border round the glyphs, so that filtering has something to fade to.
constexpr float kInkMargin = 4;
// Limits the memory for one text: a larger one is drawn at a lower resolution, not cut off.
constexpr float kMaxRasterSide = 4096;

float toUnits(int pangoUnits) { return static_cast<float>(pangoUnits) / PANGO_SCALE; }

void setFont(PangoLayout* layout, const TextDef& def) {
  const FontFace face = standInFor(def.font);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, face.family);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(face.weight));
  // An absolute size counts device units and not points, so the screen's DPI does not alter it.
  // Sizes below 1, zero and negative ones included, count as 1.
  pango_font_description_set_absolute_size(font, std::max(def.size, 1.f) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

void setParagraph(PangoLayout* layout, const TextDef& def) {
  constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  // The table follows the order of `TextAlign`, which indexes it; a new or moved value there needs
  // the same change here.
  pango_layout_set_alignment(layout, kAlignments[static_cast<int>(def.align)]);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  // A layout whose width is never set does not wrap, which is what a width of 0 asks for.
  if (def.width > 0) pango_layout_set_width(layout, pango_units_from_double(def.width));
}

void setText(PangoLayout* layout, std::string_view text) {
  if (text.empty()) return;
  // Pango expects valid UTF-8. The call returns a new string that is freed here, after the layout
  // has taken its own copy.
  char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  pango_layout_set_text(layout, valid, -1);
  g_free(valid);
}

// After the text, whose words they keep whole.
void setAttributes(PangoLayout* layout, const TextDef& def) {
  // The list takes over each attribute that is inserted, so none is freed here. The layout holds
  // its own reference to the list, and the one made here is given up at the end.
  PangoAttrList* attributes = pango_attr_list_new();
  if (standInFor(def.font).smallCaps) pango_attr_list_insert(attributes, pango_attr_font_features_new("smcp, lnum"));
  // The words come from the layout's text and not from `def.text`: a replacement mark takes three
  // bytes, so it can shift all the offsets after it.
  for (const ByteRange word : wordsToKeepWhole(pango_layout_get_text(layout))) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
    whole->start_index = static_cast<guint>(word.begin);
    whole->end_index = static_cast<guint>(word.end);
    pango_attr_list_insert(attributes, whole);
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

}  // namespace

PangoLayout* createUnhintedLayout(const std::string& language) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // Rounded positions would put glyphs on whole units, and the spacing would then change with the
  // scale.
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_context_set_language(context, pango_language_from_string(language.c_str()));
  PangoLayout* layout = pango_layout_new(context);
  // The layout keeps its own reference to the context, so this one can go. The caller owns the
  // layout that is returned.
  g_object_unref(context);
  return layout;
}

TextLayout::TextLayout(const TextDef& def, const std::string& language)
    : layout_(createUnhintedLayout(language), g_object_unref) {
  setFont(layout_.get(), def);
  setParagraph(layout_.get(), def);
  setText(layout_.get(), def.text);
  setAttributes(layout_.get(), def);
  PangoRectangle box;
  pango_layout_get_extents(layout_.get(), nullptr, &box);
  // A wrapped text is as wide as its wrap width, even if its lines are shorter or a word sticks
  // out. The height comes from the logical box, which counts the line height and not the ink.
  size_ = {def.width > 0 ? def.width : toUnits(box.width), toUnits(box.height)};
}

int TextLayout::lineCount() const { return pango_layout_get_line_count(layout_.get()); }

std::vector<std::string> TextLayout::lines() const {
  std::vector<std::string> lines;
  const char* text = pango_layout_get_text(layout_.get());
  for (GSList* line = pango_layout_get_lines_readonly(layout_.get()); line; line = line->next) {
    const auto* each = static_cast<const PangoLayoutLine*>(line->data);
    // Start and length are bytes into the layout's text, which has no terminator between the
    // lines.
    lines.emplace_back(text + each->start_index, static_cast<std::size_t>(each->length));
  }
  return lines;
}

float TextLayout::widestLine() const {
  int widest = 0;
  for (GSList* line = pango_layout_get_lines_readonly(layout_.get()); line; line = line->next) {
    PangoRectangle box;
    // Measures the logical width, which counts advances and not ink, so that it compares with the
    // wrap width.
    pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &box);
    widest = std::max(widest, box.width);
  }
  return toUnits(widest);
}

int TextLayout::missingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout_.get()); }

Bounds TextLayout::inkBox() const {
  PangoRectangle ink;
  pango_layout_get_extents(layout_.get(), &ink, nullptr);
  return Bounds{toUnits(ink.x), toUnits(ink.y), toUnits(ink.x + ink.width), toUnits(ink.y + ink.height)}.grownBy(
      kInkMargin);
}

float TextLayout::cursorX(std::size_t byte) const {
  // Limits the offset to the end of the text, since Pango takes no index beyond it.
  const std::size_t length = std::string_view(pango_layout_get_text(layout_.get())).size();
  PangoRectangle cursor;
  pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(std::min(byte, length)), &cursor, nullptr);
  return toUnits(cursor.x);
}

Pixels TextLayout::rasterise(float pixelsPerUnit) const {
  const Bounds ink = inkBox();
  // Rounds up to whole pixels: 100.3 units at 2 pixels per unit give 201. The lower limit of 1
  // keeps the surface from being empty, and 5000 units at 1 pixel per unit are held to 4096.
  const auto side = [&](float units) { return std::clamp(std::ceil(units * pixelsPerUnit), 1.f, kMaxRasterSide); };
  const PixelSize size{static_cast<int>(side(ink.width())), static_cast<int>(side(ink.height()))};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
  cairo_t* cairo = cairo_create(surface);
  // Scales by the rounded size and not by `pixelsPerUnit`, so the ink fills the surface exactly:
  // 201 / 100.3 in the example of 100.3 units. Each axis has its own scale, and so a long line
  // held to the limit is squeezed in width alone and regains its shape when drawn over its ink
  // box.
  cairo_scale(cairo, side(ink.width()) / ink.width(), side(ink.height()) / ink.height());
  // Puts the top left of the ink box, which can lie at negative coordinates, at the surface's
  // origin.
  cairo_move_to(cairo, -ink.xMin, -ink.yMin);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  pango_cairo_show_layout(cairo, layout_.get());
  cairo_destroy(cairo);
  // Cairo may still hold back drawing, which has to reach the memory before that is read directly.
  // The rows are read by the stride, as Cairo may pad them.
  cairo_surface_flush(surface);
  Pixels pixels =
      Pixels::fromArgb32(cairo_image_surface_get_data(surface), size, cairo_image_surface_get_stride(surface));
  cairo_surface_destroy(surface);
  return pixels;
}

}  // namespace wz
