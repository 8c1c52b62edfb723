#pragma once

#include <vector>

#include "level_engine/blockRoles.h"
#include "runtime/anim/easing.h"
#include "runtime/core/handle.h"

namespace wz {

class Emitter;

// A bottle that is dragged like a crate and breaks when it lands hard. Its fume carries the piece in its cell upward
// for seven seconds, or waits there for the next to come. It is then spent until the puzzle is reset.
class Potion : public PotionBlock {
 public:
  Potion(Spawn spawn, const CreateBlockArgs& args);

  std::vector<DisplayObject*> getFrontObjects() override { return {&fumeOut_, &dummyWall_}; }
  void initBlockInMatrix() override;
  void touchEnd() override;
  void doCollisionGeneric(HitStrength strength) override;
  void func_enterFrameFunctions() override;
  void reset() override;

  void initBreak() override;
  bool isLooseAndFree() const override;
  void startFly(MovableBlock& object) override;
  void endFly() override;

 private:
  static constexpr Ms kGlideTime = 500ms;  // of the fume and what it carries, to the middle of its cell

  // Breaking (b_potion.cpp).
  void shatter();
  void moveToBreakRow();
  MovableBlock* findFlyObject() const;
  void glideFumes(Vec2 target, Ease ease, Callback func = {});
  void startleCharacter();

  // The flight (potionFlight.cpp).
  void lift(MovableBlock& object, bool fromBreak);
  float spinOf(const MovableBlock& object, bool fromBreak) const;
  void standInFor(MovableBlock& object);
  void endGlide();
  void allowDrag();
  void startFade();
  void returnGravity(MovableBlock& object);

  Group& fumeIn_;
  DisplayObject& bottle_;
  Group& fumeOut_;
  Group& dummyWall_;  // keeps the place of a piece that glides into the fume with its body switched off
  Ref<Emitter> outerEmitter_;

  Vec2 positionOnBreak_;
  int breakRow_ = 0;
  Handle myTimer_;        // the one pending step of a flight
  int curIteration_ = 0;  // steps of the fade, then of the returning gravity
};

}  // namespace wz
