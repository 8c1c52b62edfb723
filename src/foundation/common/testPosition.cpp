#include "foundation/common/testPosition.h"

#include <utility>

#include "foundation/common/drag.h"
#include "foundation/settings.h"
#include "runtime/runtime.h"

namespace wz {

void testPosition(DisplayObject& obj, const Settings& settings, TestPositionOptions options) {
  if (!settings.getTestMode()) return;
  obj.onTouch([options = std::move(options)](const TouchEvent& event) {
    const Vec2 place = event.target.position() - options.ref;
    event.target.runtime().log().print("testPosition: x={}, y={}, {}", place.x, place.y, options.extraOutput);
    return onTouchDragSimple(event, {.axis = options.axis});
  });
}

}  // namespace wz
