#pragma once

#include <string>

#include "runtime/core/handle.h"
#include "runtime/display/group.h"

namespace wz {

// A message with one button, over everything else: `runtime.stage().add<Alert>({...})`. It takes every touch and key
// until its button, Enter or the back key closes it.
class Alert : public Group {
 public:
  struct Def {
    std::string title;  // may be empty
    std::string message;
    std::string button;
    Callback onClose;
  };

  Alert(Spawn spawn, Def def);

 private:
  void addPanel(const Def& def);
  void close();

  Callback onClose_;
};

}  // namespace wz
