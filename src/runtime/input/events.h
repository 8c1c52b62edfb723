#pragma once

#include <functional>
#include <string>

#include "runtime/core/geometry.h"

namespace wz {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };

// Positions are content coordinates.
struct TouchEvent {
  DisplayObject& target;
  TouchPhase phase;
  int id;  // the finger
  Vec2 position;
  Vec2 start;  // where the finger came down

  bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

struct TapEvent {
  DisplayObject& target;
  Vec2 position;
};

enum class Key { back, enter, deleteBack, deleteForward, left, right, up, down, home, end, wheelUp, wheelDown, text };

// A key going down, a notch of the mouse wheel, or typed text.
struct KeyEvent {
  Key key;
  std::string text = {};  // UTF-8, for Key::text
};

// Each answers true to keep the event from those who would hear it next.
using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TapEvent&)>;
using KeyHandler = std::function<bool(const KeyEvent&)>;

}  // namespace wz
