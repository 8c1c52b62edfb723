#pragma once

namespace wz {

class Runtime;

// The whole game on a runtime, which must outlive it. Making it starts the game; whoever holds the runtime ticks it,
// and sends `SystemEvent::exit` before letting go.
class App {
 public:
  explicit App(Runtime& runtime);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  Runtime& runtime() const { return runtime_; }

 private:
  Runtime& runtime_;
};

}  // namespace wz
