#pragma once

namespace wz {

// An X server without a screen (Xvfb). While it lives, it is the display of this process and of those it starts.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  int server_ = 0;
};

}  // namespace wz
