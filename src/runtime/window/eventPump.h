#pragma once

#include <cstdint>
#include <map>

#include "runtime/core/time.h"
#include "runtime/input/events.h"

union SDL_Event;

namespace wz {

class Runtime;
class Window;

// Passes what happens to a window on to a runtime: touches, keys, minimising, and closing as a request to exit.
class EventPump {
 public:
  EventPump(const Window& window, Runtime& runtime) : window_(window), runtime_(runtime) {}

  // Handles all that has happened; when nothing has, it waits up to `patience`.
  void pump(Ms patience);
  bool isMinimised() const { return minimised_; }

 private:
  struct Contact {
    int finger;
    Vec2 position;
  };

  void handle(const SDL_Event& event);
  void handleWindowEvent(int kind);
  void setMinimised(bool minimised);
  void touch(std::int64_t contactId, TouchPhase phase, Vec2 inWindow);
  int freeFinger() const;

  const Window& window_;
  Runtime& runtime_;
  std::map<std::int64_t, Contact> contacts_;  // the mouse and the fingers that are down, by the system's id
  bool minimised_ = false;
};

}  // namespace wz
