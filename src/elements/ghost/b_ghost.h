#pragma once

#include <optional>
#include <string_view>

#include "elements/emitterSlots.h"
#include "foundation/common/axis.h"
#include "level_engine/blockRoles.h"
#include "runtime/anim/easing.h"
#include "runtime/core/handle.h"

namespace wz {

class GhostFigure;

// The ghost floats in one cell, where it bars the character and nothing else, and passes the time with mischief.
// Sunlight from a mirror makes it dizzy, and enough of it makes it vanish until the puzzle is reset.
class Ghost : public AnimalBlock {
 public:
  enum class State { unset, normal, negative, whistle, fart, scare, dizzy, afterDizzy, vanished };

  Ghost(Spawn spawn, const CreateBlockArgs& args);

  State state() const { return state_; }
  const GhostFigure& figure() const { return figure_; }

  void initBlockInMatrix() override;
  void func_enterFrameFunctions() override;
  void collision(const CollisionEvent& event) override;
  void reset() override;

  bool isResting() const override { return state_ == State::vanished; }
  void anObjWasTouched(MovableBlock& obj) override;
  void objOneColumnClose(MovableBlock& obj) override;
  void objAtLeast2ColsAway(MovableBlock& obj, bool veryFar) override;
  void checkInitState() override;

 private:
  static constexpr Ms kLongAgo = -10'000ms;
  static constexpr Ms kTimeBetweenScares = 3000ms;

  // In ticks. All ghosts share them, and whichever uses one draws the next.
  struct Periods {
    int fart = 0;
    int whistle = 0;
    int push = 0;
    int look = 60;
    int blink = 100;
  };

  // What it notices, and when it acts (b_ghost.cpp).
  Periods& periods() const;
  Ms since(Ms stamp) const;
  bool isDue(int period) const { return frameCount % period == 0; }
  bool isOverwhelmed() const { return state_ == State::dizzy || state_ == State::vanished; }
  void watch(MovableBlock& obj);
  bool noteSideOf(const MovableBlock& obj);
  Side sideOf(float targetX) const { return x() < targetX ? Side::right : Side::left; }
  void pickMood(int rays);
  void idleEyes();

  // Its moods (ghostMoods.cpp).
  void enterState(State state);
  void backToNormal();
  void becomeAngry(std::optional<Side> side = {}, bool excludeWorried = false);
  void startFart();
  void letFartGo();
  void whistle();
  void push(bool fromBump);
  void scare();
  void onFaceEnded();
  void onBodyEnded();

  // Light (ghostLight.cpp).
  void takeLight(int rays, float mirrorX);
  void becomeDizzy();
  void recoverFromDizzy();
  void vanish();
  void leavePlay();
  void newEmitter(std::string_view file, float alpha);

  // Motion, all measured from its rest position (ghostMotion.cpp).
  void glide(Axis axis, float offset, Ms dur, Ease ease, Ms delay = 0ms, Callback func = {});
  void turn(float degrees, Ms dur, Ms delay = 0ms, Callback func = {}, Ease ease = Ease::linear);
  void shake(Axis axis, float reach, Ms legTime, std::optional<int> legs = {}, Callback func = {});
  void driftLoop(Axis axis);
  void tilt();
  void shove(Side side, Ms pause);
  void afterShove(Side side);
  void lunge(Side side);
  void settle();

  GhostFigure& figure_;
  State state_ = State::unset;
  Vec2 rest_;
  std::optional<Side> charAtSide_;  // the character stands in the next column

  int totalRaysTouched_ = 0;  // rays times ticks
  std::optional<float> isLitFromX_;
  EmitterSlots<2> emitters_;

  Ms lastAngry_ = kLongAgo;
  Ms lastDizzy_ = kLongAgo;
  Ms lastFart_ = kLongAgo;
  Ms lastScare_ = kLongAgo;
  Ms lastCharVoice_ = kLongAgo;
  Ms prevTouchTime_ = kLongAgo;
};

}  // namespace wz
