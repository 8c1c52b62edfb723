#pragma once

#include <optional>
#include <string>

#include "foundation/common/axis.h"
#include "runtime/display/displayObject.h"

namespace wz {

class Settings;

struct TestPositionOptions {
  std::optional<Axis> axis;
  Vec2 ref;  // positions are printed relative to this
  std::string extraOutput;
};

// An aid for laying out a screen: in a test build the object can be dragged about, and prints where it is.
void testPosition(DisplayObject& obj, const Settings& settings, TestPositionOptions options = {});

}  // namespace wz
