#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/geometry.h"
#include "runtime/render/pixels.h"

namespace wz {

class Runtime;

// One HTML page with its style sheets and its PNG and JPEG images; it runs no script. A page from the web uses only
// web addresses, and one from the resources only the resources. Lengths are CSS pixels.
class WebPage {
 public:
  struct Def {
    std::string html;
    std::string address;  // a web address, or a file of the resources
    PixelSize viewport;
    std::function<void()> onChange;  // something has arrived, and the page is laid out anew
  };

  static std::unique_ptr<WebPage> open(Runtime& runtime, Def def);
  virtual ~WebPage() = default;

  virtual int height() const = 0;
  // The rows from `top` on, across the viewport's width, as a picture of that size.
  virtual Pixels draw(int top, int rows, PixelSize size) = 0;
  // Where a click at that point of the page leads.
  virtual std::optional<std::string> linkAt(Vec2 point) = 0;
};

}  // namespace wz
