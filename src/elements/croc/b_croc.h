#pragma once

#include <vector>

#include "elements/croc/crocWater.h"
#include "level_engine/blockRoles.h"
#include "runtime/core/handle.h"
#include "runtime/display/sprite.h"

namespace wz {

class CrocBody;
class CrocHead;
class Harp;

// The crocodile rises from its pool when a piece comes next to the cell above. A harp there plays it to sleep, which
// opens its barrier until the puzzle is reset.
class Croc : public AnimalBlock {
 public:
  enum class State {
    down,
    up,
    sleeping,  // on its way to sleep; it can still be woken
    sleep,
  };

  Croc(Spawn spawn, const CreateBlockArgs& args);

  State state() const { return state_; }
  const CrocHead& head() const { return head_; }

  std::vector<DisplayObject*> getFrontObjects() override;
  void initBlockInMatrix() override;
  void func_enterFrameFunctions() override;
  void reset() override;

  bool isResting() const override { return state_ == State::sleep; }
  void anObjWasTouched(MovableBlock& obj) override;
  void objOneColumnClose(MovableBlock& obj) override;
  void objAtLeast2ColsAway(MovableBlock& obj, bool veryFar) override;
  void checkInitState() override;

 private:
  // Watching, rising and biting (b_croc.cpp).
  std::vector<Block*> movablesAbove(int distance) const;
  void watch(MovableBlock& obj);
  void rise();
  void sink(MovableBlock& obj);
  void splash(Splash kind);
  void playIfActive(std::string_view sound, bool stopCurrent = false);
  void onBodySprite(SpritePhase phase);
  void onBodyEnded();
  void stepBite(SpritePhase phase);
  void scheduleBite(bool first);
  void bite(int loops);
  void onHeadHit(const CollisionEvent& event);
  void followHead();

  // The harp and sleep (crocSleep.cpp).
  bool isDrowsyOrAsleep() const { return state_ == State::sleeping || state_ == State::sleep; }
  void linkHarp(Harp& harp);
  void unlinkHarp();
  void startSleeping();
  void fallAsleep(Ms duration);
  void sleep();
  void spawnZed();
  void onFixEyesEnded();

  State state_ = State::down;
  CrocWater water_;
  CrocHead& head_;
  CrocBody& collBody_;

  Ref<Harp> myHarp_;
  Ref<MovableBlock> prefLookObj_;  // what sent it down, to be glared at once its mouth has closed
  bool isUpAndStill_ = false;
  Ms prevTouchTime_;
  Handle nextBite_;
  Handle harpCheck_;
};

}  // namespace wz
