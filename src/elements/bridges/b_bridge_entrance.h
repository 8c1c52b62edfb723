#pragma once

#include <span>

#include "level_engine/block.h"
#include "level_engine/feelings.h"
#include "runtime/anim/easing.h"

namespace wz {

// The drawbridge before a castle's entrance. It is hinged in its own cell and reaches two cells to the left. It comes
// down once, when its level becomes the active one, and then opens the entrance.
class Drawbridge : public Block {
 public:
  Drawbridge(Spawn spawn, const CreateBlockArgs& args);

  void open() override;

 private:
  float chainAngleFor(float plankAngle) const;
  void setDrawbridgeBody(const Bounds& box);
  void lower(float plankAngle, Ms time, Ease ease, Callback then);
  void haveCharacterWatch(std::span<const Feeling, 6> feelings, float gazeY) const;
  void firstStroke();
  void secondStroke();
  void land();

  Ref<Group> movingPart_;
  Ref<DisplayObject> chain_;
  bool isOpen_ = false;
};

}  // namespace wz
