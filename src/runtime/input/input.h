#pragma once

#include <map>
#include <variant>
#include <vector>

#include "runtime/core/handleList.h"
#include "runtime/input/events.h"

namespace wz {

class Group;

// Collects touches and keys, and hands them out at the start of the next tick.
class Input {
 public:
  explicit Input(Group& stage) : stage_(stage) {}

  // Several moves of one finger within a tick become one.
  void queueTouch(int finger, TouchPhase phase, Vec2 position);
  void queueKey(KeyEvent event);

  // The rest of that finger's touch goes to the object alone. The focus ends with the touch or the object.
  void setFocus(DisplayObject& object, int finger);
  void releaseFocus(const DisplayObject& object);
  bool hasFocus(const DisplayObject& object) const;

  // The newest listener hears a key first.
  Handle onKey(const Owner& owner, KeyHandler handler) { return keyHandlers_.add(owner, std::move(handler)); }

  // The same for a text field; while it listens, the window lets the system compose text.
  Handle onTyping(const Owner& owner, KeyHandler handler) { return typing_ = onKey(owner, std::move(handler)); }
  bool isTyping() const { return typing_.active(); }

  // The listening objects under a point, in the order they would hear of a touch or a tap there.
  std::vector<Ref<DisplayObject>> listenersAt(Vec2 position) const;

  void tick();

 private:
  struct QueuedTouch {
    int finger;
    TouchPhase phase;
    Vec2 position;
  };

  struct Finger {
    Vec2 start;
    bool dragged = false;
    bool taken = false;        // somebody took its "began"...
    Ref<DisplayObject> taker;  // ...and this is who
    Ref<DisplayObject> focus;
  };

  void deliver(const QueuedTouch& touch);
  void deliver(const KeyEvent& event);
  void sendTouch(const QueuedTouch& touch, Finger& finger);
  void sendTap(Vec2 position);

  Group& stage_;
  std::vector<std::variant<QueuedTouch, KeyEvent>> queue_;
  std::map<int, Finger> fingers_;
  HandleList<KeyHandler> keyHandlers_;
  Handle typing_;
};

}  // namespace wz
