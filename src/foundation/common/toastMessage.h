#pragma once

#include <optional>
#include <string>

#include "foundation/common/screenMetrics.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"
#include "runtime/text/font.h"

namespace wz {

class Text;

// A balloon with a line of text that drops in at the top of the screen and leaves by itself. It starts hidden, and its
// y is that of its top edge.
class ToastMessage : public Group {
 public:
  enum class ShowType { fade, slide };

  struct Def {
    std::string text;      // sets the balloon's size for good
    float sizeOffset = 0;  // added to the font size
    std::string font = kSystemFont;
    float x = halfW;
    bool atLeftEdge = false;  // in place of `x`
    float xOffset = 0;
    float xScale = 1, yScale = 1;  // of the balloon alone
    std::optional<float> showY;    // just below the screen's top edge
    std::optional<float> hideY;    // just above it
    ShowType showType = ShowType::fade;
    Ms animDur = 400ms;
    std::optional<Ms> timeOut;  // how long it stays: 2 s. When given, it also delays a plain hide()
    Callback onHideComplete;
  };

  ToastMessage(Spawn spawn, Def def);

  // Ignored until the balloon has wholly left.
  void show(const std::optional<std::string>& text = {});
  // Replaces a waiting hide. Ignored unless it is shown.
  void hide(std::optional<Ms> delay = {});
  bool shown() const { return shown_; }

 private:
  void setText(const std::string& text);
  void animate(bool toShown, Ms delay, Callback start, Callback func);

  Def def_;
  Text& textObject_;
  float textRoom_ = 0;
  float showY_ = 0;
  float hideY_ = 0;
  bool shown_ = false;
};

}  // namespace wz
