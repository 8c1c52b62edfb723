#include "app/app.h"

#include "runtime/display/group.h"
#include "runtime/runtime.h"
#include "runtime/scene/scenes.h"

namespace wz {

App::App(Runtime& runtime) : runtime_(runtime) {}

// What stands on the stage goes first, while all that it refers to is still there.
App::~App() {
  runtime_.scenes().removeAll();
  runtime_.stage().removeChildren();
}

}  // namespace wz
