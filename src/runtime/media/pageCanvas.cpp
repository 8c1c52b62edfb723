/*
 * Measures text and paints laid-out HTML with Pango and Cairo, as litehtml calls back. A single
 * Pango layout serves both jobs, and setText loads it with font and text before each use, so
 * nothing may rely on what it held earlier. render creates the Cairo context, maps page
 * coordinates onto the picture and removes the context at the end; the drawing callbacks work only
 * in between. Fonts live on the heap from create_font to delete_font, and their handles are their
 * addresses. Images come from findImage, which a subclass supplies.
 */
#include "runtime/media/pageCanvas.h"

#include <algorithm>
#include <numbers>
#include <tuple>
#include <utility>

#include "runtime/text/lineBreaks.h"
#include "runtime/text/textLayout.h"

namespace wz {
namespace {

constexpr int kLargestFont = 400;
constexpr int kLinesPerEm = 14;  // how thin an underline is

struct Font {
  std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description;
  unsigned decoration;
  int size;
  int ascent = 0;
};

Font& fontOf(litehtml::uint_ptr handle) { return *reinterpret_cast<Font*>(handle); }

// Quotes are CSS syntax that Pango would take as part of the name. A list such as "Noto Sans",
// serif becomes Noto Sans, serif, and Pango splits it at the comma.
std::string withoutQuotes(std::string families) {
  std::erase_if(families, [](char c) { return c == '"' || c == '\''; });
  return families;
}

// litehtml numbers the styles none and hidden before the visible ones, so a greater value means a
// visible line.
bool isDrawn(const litehtml::border& side) { return side.width > 0 && side.style > litehtml::border_style_hidden; }

bool looksTheSame(const litehtml::border& a, const litehtml::border& b) {
  const auto look = [](const litehtml::border& side) {
    return std::tie(side.width, side.style, side.color.red, side.color.green, side.color.blue);
  };
  return look(a) == look(b);
}

}  // namespace

Surface toSurface(const Pixels& pixels) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width(), pixels.height()),
                  cairo_surface_destroy);
  // The data is null when Cairo could not make the surface, and the copy is then skipped. Rows of
  // this format have no padding, so one run covers the whole picture.
  if (auto* words = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()))) {
    std::transform(pixels.data(), pixels.data() + std::ptrdiff_t{pixels.width()} * pixels.height(), words,
                   [](Rgba p) { return std::uint32_t{p.a} << 24 | p.r << 16 | p.g << 8 | p.b; });
  }
  // Cairo must be told that its pixels were written directly, or it may go on using what it had
  // cached.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

PageCanvas::PageCanvas(const std::string& language) : layout_(createUnhintedLayout(language)) {}

PageCanvas::~PageCanvas() { g_object_unref(layout_); }

Pixels PageCanvas::render(litehtml::document& document, const litehtml::position& part, PixelSize size) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height),
                        cairo_surface_destroy);
  cairo_ = cairo_create(surface.get());
  cairo_set_source_rgb(cairo_, 1, 1, 1);
  cairo_paint(cairo_);
  // Cairo applies the later call to a point first: it is shifted by the part's origin, then
  // scaled. With a part at x 100, 200 wide, drawn 400 wide, page x 150 lands at (150 - 100) * 2 =
  // 100.
  cairo_scale(cairo_, static_cast<double>(size.width) / part.width, static_cast<double>(size.height) / part.height);
  cairo_translate(cairo_, -part.x, -part.y);
  document.draw(0, 0, 0, &part);
  cairo_destroy(std::exchange(cairo_, nullptr));
  // Drawing may still be pending, and the flush completes it before the memory is read.
  cairo_surface_flush(surface.get());
  return Pixels::fromArgb32(cairo_image_surface_get_data(surface.get()), size,
                            cairo_image_surface_get_stride(surface.get()));
}

litehtml::uint_ptr PageCanvas::create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                           unsigned decoration, litehtml::font_metrics* metrics) {
  // The clamped size is kept in the font, because draw_text derives its lines from it: 0 becomes 1
  // and 1000 becomes 400.
  auto* font = new Font{
      {pango_font_description_new(), pango_font_description_free}, decoration, std::clamp(size, 1, kLargestFont)};
  PangoFontDescription* description = font->description.get();
  pango_font_description_set_family(description, withoutQuotes(faceName).c_str());
  // An absolute size is in pixels rather than points, counted in units of 1/PANGO_SCALE.
  pango_font_description_set_absolute_size(description, font->size * PANGO_SCALE);
  pango_font_description_set_weight(description, static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
  if (italic == litehtml::fontStyleItalic) pango_font_description_set_style(description, PANGO_STYLE_ITALIC);

  const auto handle = reinterpret_cast<litehtml::uint_ptr>(font);
  setText("x", handle);
  PangoRectangle ink, line;
  pango_layout_get_pixel_extents(layout_, &ink, &line);
  font->ascent = PANGO_PIXELS(pango_layout_get_baseline(layout_));
  metrics->ascent = font->ascent;
  metrics->descent = line.height - font->ascent;
  metrics->height = line.height;
  metrics->x_height = ink.height;
  // Decorated text needs its spaces drawn too, or the underline would break between words.
  metrics->draw_spaces = decoration != litehtml::font_decoration_none;
  return handle;
}

void PageCanvas::delete_font(litehtml::uint_ptr font) { delete &fontOf(font); }

void PageCanvas::setText(const char* text, litehtml::uint_ptr font) {
  pango_layout_set_font_description(layout_, fontOf(font).description.get());
  // Pango expects valid UTF-8, so bad bytes are replaced first. Measuring and drawing both pass
  // through here and so see the same text.
  g_autofree char* valid = g_utf8_make_valid(text, -1);
  pango_layout_set_text(layout_, valid, -1);
}

int PageCanvas::text_width(const char* text, litehtml::uint_ptr font) {
  setText(text, font);
  int width = 0;
  pango_layout_get_size(layout_, &width, nullptr);
  return PANGO_PIXELS(width);
}

void PageCanvas::transform_text(std::string& text, litehtml::text_transform transform) {
  // The functions below need valid UTF-8; other text is left as it came.
  if (text.empty() || !g_utf8_validate(text.c_str(), -1, nullptr)) return;
  // A length in bytes, not letters: capitalizing "état" passes on just the two bytes of its first
  // letter. The replacement may be longer or shorter than what it replaces.
  const auto length =
      transform == litehtml::text_transform_capitalize ? g_utf8_next_char(text.data()) - text.data() : std::ssize(text);
  g_autofree char* changed =
      (transform == litehtml::text_transform_lowercase ? g_utf8_strdown : g_utf8_strup)(text.c_str(), length);
  text.replace(0, length, changed);
}

void PageCanvas::split_text(const char* text, const std::function<void(const char*)>& onWord,
                            const std::function<void(const char*)>& onSpace) {
  const std::string_view whole(text);
  // Other words end at spaces, and a path or an address is not split at its slashes.
  std::vector<std::size_t> breaks = lineBreaks(whole);
  // A break survives if the character on at least one side is wide: between 漢 and a it stays,
  // after the slash in a/b it goes. Looking back one character requires every offset to lie beyond
  // the start of the text.
  std::erase_if(breaks, [&](std::size_t at) {
    return !g_unichar_iswide(g_utf8_get_char(text + at)) &&
           !g_unichar_iswide(g_utf8_get_char(g_utf8_prev_char(text + at)));
  });
  auto nextBreak = breaks.begin();
  std::size_t wordStart = 0;
  // Skips empty words, as when a break falls right after a space or two spaces meet. The copy
  // supplies the terminating zero that the callback's C string needs.
  const auto endWord = [&](std::size_t end) {
    if (end > wordStart) onWord(std::string(whole.substr(wordStart, end - wordStart)).c_str());
    wordStart = end;
  };
  // Stepping by bytes is enough, since these spaces are ASCII and never occur inside a longer
  // UTF-8 character. "ab 漢字" with breaks at 3 and 6 gives the word ab, a space, then 漢 and 字 as
  // separate words.
  for (std::size_t at = 0; at < whole.size(); ++at) {
    if (nextBreak != breaks.end() && *nextBreak == at) {
      endWord(at);
      ++nextBreak;
    }
    if (const char c = whole[at]; c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      endWord(at);
      onSpace(std::string(1, c).c_str());
      wordStart = at + 1;
    }
  }
  endWord(whole.size());
}

void PageCanvas::setColor(const litehtml::web_color& color) {
  cairo_set_source_rgba(cairo_, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

void PageCanvas::addBox(const litehtml::position& box, const litehtml::border_radiuses& radii, double inset) {
  constexpr double kQuarter = std::numbers::pi / 2;
  const double left = box.x + inset, top = box.y + inset;
  const double right = static_cast<double>(box.x) + box.width - inset;
  const double bottom = static_cast<double>(box.y) + box.height - inset;
  // Half the shorter side, so that opposite corners cannot overlap: 10 for a box of 40 by 20. The
  // floor of zero keeps the clamp below valid when the inset eats up the box.
  const double largest = std::max(0.0, std::min(right - left, bottom - top) / 2);
  const auto corner = [&](double x, double y, int xInward, int yInward, int radius, int quarter) {
    // The inset shortens the radius too, which keeps the curves concentric: radius 8 with inset 2
    // gives 6. A radius of zero leaves a square corner.
    const double r = std::clamp(radius - inset, 0.0, largest);
    cairo_arc(cairo_, x + xInward * r, y + yInward * r, r, quarter * kQuarter, (quarter + 1) * kQuarter);
  };
  cairo_new_path(cairo_);
  // Angles run clockwise on the screen from the right, so the corners must come in this order.
  // cairo_arc joins each arc to the previous one with a straight line, which forms the sides.
  corner(right, bottom, -1, -1, radii.bottom_right_x, 0);
  corner(left, bottom, 1, -1, radii.bottom_left_x, 1);
  corner(left, top, 1, 1, radii.top_left_x, 2);
  corner(right, top, -1, 1, radii.top_right_x, 3);
  cairo_close_path(cairo_);
}

void PageCanvas::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                           const litehtml::position& box) {
  const Font& font = fontOf(handle);
  setText(text, handle);
  setColor(color);
  // Pango places a line by the left end of its baseline, while the box is given by its top.
  const double baseline = static_cast<double>(box.y) + font.ascent;
  cairo_move_to(cairo_, box.x, baseline);
  pango_cairo_show_layout_line(cairo_, pango_layout_get_line_readonly(layout_, 0));

  // The division is whole: size 16 gives 1, size 42 gives 3, and small fonts still get 1.
  const double thickness = std::max(1, font.size / kLinesPerEm);
  const auto rule = [&](double y) { cairo_rectangle(cairo_, box.x, y, box.width, thickness); };
  if (font.decoration & litehtml::font_decoration_underline) rule(baseline + thickness);
  if (font.decoration & litehtml::font_decoration_linethrough) rule(baseline - font.size / 3.0);
  cairo_fill(cairo_);
}

// Numbers and letters come as text; only the bullets come here.
void PageCanvas::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
  litehtml::border_radiuses radii;
  if (marker.marker_type != litehtml::list_style_type_square) {
    // Deliberately too large: addBox cuts it to half the shorter side, so a marker of 6 by 6 gets
    // radius 3 and becomes a disc.
    radii.top_left_x = radii.top_right_x = radii.bottom_left_x = radii.bottom_right_x = marker.pos.width;
  }
  setColor(marker.color);
  addBox(marker.pos, radii);
  cairo_fill(cairo_);
}

void PageCanvas::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
  cairo_save(cairo_);
  // The root's colour covers the whole canvas. Elsewhere the two clips intersect, so paint stays
  // inside both the rounded border box and the clip box.
  if (!background.is_root) {
    addBox(background.border_box, background.border_radius);
    cairo_clip(cairo_);
    addBox(background.clip_box);
    cairo_clip(cairo_);
  }
  setColor(background.color);
  cairo_paint(cairo_);
  // An empty size would give a scale of zero, which puts the Cairo context into an error state and
  // stops all later drawing.
  if (!background.image.empty() && background.image_size.width > 0 && background.image_size.height > 0) {
    if (auto* image = findImage(background.image.c_str(), background.baseurl.c_str())) drawImage(image, background);
  }
  // Drops the clips and also the translation and scale that drawImage leaves behind.
  cairo_restore(cairo_);
}

void PageCanvas::drawImage(cairo_surface_t* image, const litehtml::background_paint& background) {
  const litehtml::background_repeat repeat = background.repeat;
  // Starts as a single tile. Along each axis that repeats, the area is widened to the clip box,
  // while the tile's own position still fixes where the pattern begins.
  litehtml::position area(background.position_x, background.position_y, background.image_size.width,
                          background.image_size.height);
  if (repeat == litehtml::background_repeat_repeat || repeat == litehtml::background_repeat_repeat_x) {
    std::tie(area.x, area.width) = std::tie(background.clip_box.x, background.clip_box.width);
  }
  if (repeat == litehtml::background_repeat_repeat || repeat == litehtml::background_repeat_repeat_y) {
    std::tie(area.y, area.height) = std::tie(background.clip_box.y, background.clip_box.height);
  }
  // Must precede the transformations: Cairo fixes a path's points when they are added, so the area
  // stays in page coordinates and only the image is moved and scaled.
  addBox(area);
  cairo_translate(cairo_, background.position_x, background.position_y);
  cairo_scale(cairo_, static_cast<double>(background.image_size.width) / cairo_image_surface_get_width(image),
              static_cast<double>(background.image_size.height) / cairo_image_surface_get_height(image));
  cairo_set_source_surface(cairo_, image, 0, 0);
  // Padding repeats the edge pixels, so a scaled image does not fade into transparency at its rim.
  cairo_pattern_set_extend(cairo_get_source(cairo_),
                           repeat == litehtml::background_repeat_no_repeat ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
  cairo_fill(cairo_);
}

// Every style of line is drawn solid, and corners are round only where all four sides look alike.
void PageCanvas::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                              bool) {
  const auto& [left, top, right, bottom, radii] = borders;
  if (isDrawn(top) && looksTheSame(top, left) && looksTheSame(top, right) && looksTheSame(top, bottom)) {
    setColor(top.color);
    // A stroke lies half on each side of its path. With a width of 4, an inset of 2 makes it cover
    // exactly the outer 4 pixels of the box.
    addBox(box, radii, top.width / 2.0);
    cairo_set_line_width(cairo_, top.width);
    return cairo_stroke(cairo_);
  }
  const auto drawSide = [this](const litehtml::border& side, const litehtml::position& strip) {
    if (!isDrawn(side)) return;
    setColor(side.color);
    addBox(strip);
    cairo_fill(cairo_);
  };
  // The strips overlap at the corners, where the later top and bottom cover the sides.
  drawSide(left, {box.x, box.y, left.width, box.height});
  drawSide(right, {box.right() - right.width, box.y, right.width, box.height});
  drawSide(top, {box.x, box.y, box.width, top.width});
  drawSide(bottom, {box.x, box.bottom() - bottom.width, box.width, bottom.width});
}

void PageCanvas::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) {
  // Stays open until del_clip restores it, so the two calls must pair up. Nested clips intersect.
  cairo_save(cairo_);
  addBox(box, radii);
  cairo_clip(cairo_);
}

void PageCanvas::del_clip() { cairo_restore(cairo_); }

void PageCanvas::get_image_size(const char* source, const char* base, litehtml::size& size) {
  cairo_surface_t* image = findImage(source, base);
  size.width = image ? cairo_image_surface_get_width(image) : 0;
  size.height = image ? cairo_image_surface_get_height(image) : 0;
}

}  // namespace wz
