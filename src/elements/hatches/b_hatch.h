#pragma once

#include "level_engine/block.h"
#include "runtime/physics/joints.h"

namespace wz {

// A trapdoor along the top of its cell; its position is its hinge. Closed, it is a floor. Open, it hangs down and lets
// things and sunlight through.
class Hatch : public Block {
 public:
  Hatch(Spawn spawn, const CreateBlockArgs& args);

  // Opens a closed hatch and closes an open one. Without a base it does nothing.
  void changeState();

  // From the moment it is told to close, even while something keeps it hanging.
  bool isClosedHatch() const override { return joint_ && state_ == HatchState::closed; }
  void initBlockInMatrix() override;
  void func_enterFrameFunctions() override;
  void reset() override;

 private:
  enum class MoveState { none, opening, waitingForSunProperty, closing };

  void enterState(HatchState state);
  void hatchLockClosed();
  void continueMoving();
  void continueClosing();
  Block* blockInCell() const;
  bool hasRoomToLeave(const Block& block) const;
  void pushOut(Block& block);

  const int away_;  // from the hinge along the leaf: 1 is to the right
  const HatchState initState_;
  HatchState state_;
  MoveState moveState_ = MoveState::none;
  int pushedObjTimes_ = 0;
  PivotJoint joint_;
};

// The bracket on which the hatch of its cell turns.
class HatchBase : public Block {
 public:
  HatchBase(Spawn spawn, const CreateBlockArgs& args);
};

}  // namespace wz
