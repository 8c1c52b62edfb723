#pragma once

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/render/pixels.h"

namespace wz {

using Surface = std::shared_ptr<cairo_surface_t>;

Surface toSurface(const Pixels& pixels);

// The half of litehtml's container that measures and draws, with Pango and Cairo. Lengths are CSS pixels.
class PageCanvas : public litehtml::document_container {
 public:
  // `language`, as for a text, picks among the regional forms of Chinese characters.
  explicit PageCanvas(const std::string& language);
  virtual ~PageCanvas();
  PageCanvas(const PageCanvas&) = delete;
  PageCanvas& operator=(const PageCanvas&) = delete;

  // That part of a laid-out document, on white.
  Pixels render(litehtml::document& document, const litehtml::position& part, PixelSize size);

  litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned decoration, litehtml::font_metrics* metrics) override;
  void delete_font(litehtml::uint_ptr font) override;
  int text_width(const char* text, litehtml::uint_ptr font) override;
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  // Into the pieces between which a line may break: at spaces, and among Chinese, Japanese and Korean letters as in the
  // game's own texts.
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override;

  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& box) override;
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box, bool) override;
  void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
  void del_clip() override;

  void get_image_size(const char* source, const char* base, litehtml::size& size) override;

 protected:
  // Null while the image is not there.
  virtual cairo_surface_t* findImage(const char* source, const char* base) = 0;

 private:
  void setText(const char* text, litehtml::uint_ptr font);
  void setColor(const litehtml::web_color& color);
  void addBox(const litehtml::position& box, const litehtml::border_radiuses& radii = {}, double inset = 0);
  void drawImage(cairo_surface_t* image, const litehtml::background_paint& background);

  PangoLayout* layout_;
  cairo_t* cairo_ = nullptr;  // only during `render`
};

}  // namespace wz
