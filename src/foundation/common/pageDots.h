#pragma once

#include <optional>
#include <string>

#include "runtime/display/group.h"

namespace wz {

// A row of dots, one for each page, with a filled one on the current page. A single page needs none: the group stays
// empty.
class PageDots : public Group {
 public:
  struct CustomGraphic {
    std::string img;
    float size = 0;
    Color color;
    std::optional<Color> colorActive;
  };

  struct Def {
    int total = 0;
    float x = 0, y = 0;
    bool centered = false;  // `x` is the row's middle, not its left end
    Color color;
    bool dynamic = false;  // a single page gets its dots too, hidden
    bool isCarousel = false;
    bool scaleOnLargeDevices = false;
    float scRatio = 1;
    std::optional<float> dist;  // from dot to dot; 55 times the scale
    std::optional<CustomGraphic> customGraphic;
  };

  PageDots(Spawn spawn, const Def& def);

  // A carousel's dots wrap the number; others ignore a page they do not have.
  void goTo(int page);

 private:
  void addDot(const Def& def, bool active, float scale, float offset);

  int total_ = 0;
  bool isCarousel_;
};

}  // namespace wz
