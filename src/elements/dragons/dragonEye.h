#pragma once

#include "runtime/display/group.h"

namespace wz {

class Sprite;

// One eye of a dragon's head. Its lid plays "normal1", "normal2", "blink", "sleep", "sleep_look_large",
// "sleep_look_small" and "sleep_after_large".
class DragonEye : public Group {
 public:
  enum class Type { front, back };

  DragonEye(Spawn spawn, Type type, bool asleep);

  Sprite& lid() const { return *lid_; }
  // Towards an offset from the eye, as the unmirrored head sees it.
  void look(Vec2 vector, bool withTrans);
  bool isTurning() const;

 private:
  Bounds range_;  // of the iris
  Ref<DisplayObject> iris_;
  Ref<Sprite> lid_;
};

}  // namespace wz
