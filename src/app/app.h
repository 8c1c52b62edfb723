#pragma once

#include "foundation/common.h"
#include "level_engine/commonLevel.h"
#include "levels/levels.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"

namespace wz {

// The whole game on a runtime, which must outlive it. Whoever holds the runtime calls `start`, ticks it, and sends
// `SystemEvent::exit` before letting go.
class App {
 public:
  explicit App(Runtime& runtime, Build build = Build::release);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  void start() { navigation_.start(); }

  Runtime& runtime() const { return common_.runtime; }
  Common& common() { return common_; }
  const Common& common() const { return common_; }
  Levels& levels() { return levels_; }
  UserProfiles& profiles() { return profiles_; }
  Navigation& navigation() { return navigation_; }

 private:
  void addScenes();

  Common common_;
  Levels levels_;
  UserProfiles profiles_;
  TrappedFlag trapped_;  // from one game to the next
  Navigation navigation_;
};

}  // namespace wz
