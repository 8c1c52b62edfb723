#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/handle.h"
#include "runtime/display/displayObject.h"

namespace wz {

class TextureSource;
class WebPage;

// Shows a web page, which scrolls with a drag, the mouse wheel or the keys. It is clear until a page has come, and
// follows only links that stay on that page's host.
class WebView : public DisplayObject {
 public:
  WebView(Spawn spawn, Vec2 size);
  ~WebView() override;

  // Shows whatever the server answers.
  void request(const std::string& address);
  // Shows a page of the resources, at once.
  void showResource(const std::string& file);

  // Of the page on show; empty while there is none.
  const std::string& address() const { return address_; }
  // In content units, from the top of the page.
  float scroll() const { return scroll_; }
  float maxScroll() const;

  void paint(Painter& painter) const override;

 private:
  void show(std::string html, const std::string& address);
  void scrollTo(float scroll);
  void glide();
  bool touch(const TouchEvent& event);
  bool tap(const TapEvent& event);
  bool key(const KeyEvent& event);

  float unitsPerCssPixel() const;
  void paintStrip(Painter& painter, int index) const;
  void paintScrollBar(Painter& painter) const;

  std::unique_ptr<WebPage> page_;
  std::string address_;
  Handle loading_;
  float scroll_ = 0;
  float speed_ = 0;  // units a tick
  std::optional<int> finger_;
  float fingerY_ = 0;
  // The page is drawn in strips, each kept while it is in view, so that scrolling only moves pictures.
  mutable std::map<int, std::shared_ptr<const TextureSource>> strips_;
  mutable float stripPixelsPerUnit_ = 0;
};

}  // namespace wz
