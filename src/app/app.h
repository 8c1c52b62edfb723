#pragma once

#include "foundation/common.h"

namespace wz {

// The whole game on a runtime, which must outlive it. Making it starts the game; whoever holds the runtime ticks it,
// and sends `SystemEvent::exit` before letting go.
class App {
 public:
  explicit App(Runtime& runtime, Build build = Build::release);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  Common& common() { return common_; }

 private:
  Common common_;
};

}  // namespace wz
