#pragma once

#include <functional>
#include <optional>

#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

class ScrollablePage;

// An arrow button that turns a pager by one page, runs an action of its own, or both. Unturned, it points down. While
// it is faded out it takes no touches.
class ScrollArrow : public Group {
 public:
  enum class Type { prev, next };
  enum class Tint { plain, petrol, black };

  struct Def {
    Type type = Type::prev;
    Tint color = Tint::plain;
    float x = 0, y = 0, rot = 0, scale = 1;
    ScrollablePage* page = nullptr;
    std::function<bool()> tapCondition;
    Callback tapAction;
  };

  struct ShowHide {
    bool mode = false;  // shown
    std::optional<bool> enabled;
    bool instant = false;
  };

  ScrollArrow(Spawn spawn, Def def);

  void enable(bool enabled);
  // Back to the resting colour, letting go of the finger.
  void reset();
  void showHide(const ShowHide& request);

  // Whether it accepted a tap within that time before now.
  bool tappedWithin(Ms time) const;

  std::function<void(const TouchEvent&)> additionalTouchBegan, additionalTouchMoved, additionalTouchEnd;

 private:
  bool accepts() const { return enabled_ && (!tapCondition_ || tapCondition_()); }
  bool touch(const TouchEvent& event);
  bool tap();

  Type type_;
  Tint tint_;
  float normalScale_;
  Ref<ScrollablePage> page_;
  std::function<bool()> tapCondition_;
  Callback tapAction_;
  DisplayObject& image_;
  bool enabled_ = true;
  std::optional<Ms> prevTouchTime_;
};

}  // namespace wz
