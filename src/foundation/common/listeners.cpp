/*
 * Sets and clears the touch and tap handlers of display objects, in the combinations that popups
 * and drags need. An object made deaf by removeTouchTapListener either keeps its handlers,
 * switched off, or loses them along with the drag's hooks.
 */
#include "foundation/common/listeners.h"

#include "foundation/common/drag.h"
#include "runtime/display/group.h"
#include "runtime/display/shapes.h"
#include "runtime/runtime.h"

namespace wz {

void addDummyTouchTap(DisplayObject& obj) {
  obj.onTouch([](const TouchEvent&) { return true; });
  obj.onTap([](const TapEvent&) { return true; });
}

DisplayObject& makeTouchArea(DisplayObject& obj) {
  obj.setVisible(false);
  obj.setHitTestable(true);
  return obj;
}

DisplayObject& addCurtain(Group& parent, const Color& color) {
  constexpr float kSpare = 10;  // on every side
  const Bounds area = parent.runtime().screen().visible.grownBy(kSpare);
  auto& curtain = parent.add<Rect>(area.size());
  // The area is in content coordinates, so it is converted for the parent. This happens once: a
  // parent that moves later takes the curtain with it.
  curtain.setPosition(parent.contentToLocal(area.centre()));
  curtain.setFillColor(color);
  addDummyTouchTap(curtain);
  return curtain;
}

void removeTouchListener(Subject obj) {
  if (!obj.get()) return;
  obj.get()->onTouch({});
  if (DragState* drag = obj.find<DragState>()) {
    // Only the hooks go; the DragState itself stays attached.
    drag->touchBeganCondition = nullptr;
    drag->touchBegan = nullptr;
    drag->touchMoved = nullptr;
    drag->touchEnd = nullptr;
  }
}

void removeTouchTapListener(Subject obj, bool keepHandlers) {
  DisplayObject* listener = obj.get();
  if (!listener) return;
  if (keepHandlers) {
    listener->setTouchEnabled(false);
    listener->setTapEnabled(false);
  } else {
    removeTouchListener(listener);
    listener->onTap({});
  }
}

}  // namespace wz
