#include "app/app.h"

#include "runtime/display/group.h"
#include "runtime/scene/scenes.h"

namespace wz {

App::App(Runtime& runtime, Build build) : common_(runtime, build) {}

// What stands on the stage goes first, while all that it refers to is still there.
App::~App() {
  common_.runtime.scenes().removeAll();
  common_.runtime.stage().removeChildren();
}

}  // namespace wz
