#pragma once

#include "level_engine/movableBlock.h"
#include "runtime/core/handle.h"
#include "runtime/physics/joints.h"

namespace wz {

class Nail;
struct BodyData;

// A gear wheel. It is dragged like a crate until it reaches a free axle, where it stays until the puzzle is reset.
class Gear : public MovableBlock {
 public:
  Gear(Spawn spawn, const CreateBlockArgs& args);

  // Its outline, before the scale at which the gear itself uses it.
  static BodyData physicsData();

  // Both exist from the moment it has arrived on an axle.
  Ref<Nail> myNail;
  PivotJoint pivotN;

  // Takes the axle at once, glides onto it and then calls `seated`.
  void attachToNail(Nail& nail, Callback seated);

  void touchEnd() override;
  void func_cellChanged(const CellChange& change) override;
  void func_enterFrameFunctions() override;
  void func_startMoving() override;
  void func_stoppedMoving() override;
  void reset() override;

 private:
  void seatOn(Nail& nail);

  // Turns while the gear is dragged, so that the picture rolls while the body slides.
  Group& wheel_ = add<Group>();
  DisplayObject& picture_;
  int ticksHeldFast_ = 0;  // while the finger pulls and the gear does not come
};

}  // namespace wz
