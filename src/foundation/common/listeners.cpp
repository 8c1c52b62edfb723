#include "foundation/common/listeners.h"

#include "foundation/common/drag.h"

namespace wz {

void addDummyTouchTap(DisplayObject& obj) {
  obj.onTouch([](const TouchEvent&) { return true; });
  obj.onTap([](const TapEvent&) { return true; });
}

void removeTouchListener(Subject obj) {
  if (!obj.get()) return;
  obj.get()->onTouch({});
  if (DragState* drag = obj.find<DragState>()) {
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
