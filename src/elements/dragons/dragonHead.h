#pragma once

#include "elements/dragons/b_dragon.h"
#include "runtime/anim/easing.h"
#include "runtime/core/handle.h"

namespace wz {

class DragonEye;
enum class SpritePhase;

// A huge head that breathes, puffs smoke, and either watches what the player touches or sleeps with one eye half open.
class DragonHead : public DragonBlock {
 public:
  DragonHead(Spawn spawn, const CreateBlockArgs& args, const DragonData& dragonData);

  void initBlockInMatrix() override;
  void updateProperties(DragonPosition position) override;
  void func_enterFrameFunctions() override;
  void anObjWasTouched(MovableBlock& obj) override;

 protected:
  // Once, when it is first seen.
  virtual void initialize();
  void setInActiveArea(bool inActiveArea);

  // To a point about which it will breathe.
  void moveToPosition(Vec2 target, Ms dur = 800ms, Ease ease = Ease::outQuad);
  void breatheLoop();

  // dragonGaze.cpp
  void lookAt(const DisplayObject& obj, bool withTrans = true);
  void lookTowards(Vec2 vector, bool withTrans = true);
  bool isFrameOfRandomPeriod(int shortest, int longest) const;
  virtual void updateGaze();

  Ref<Group> headGr_;
  Ref<DisplayObject> jaw_, teeth_;
  Ref<DisplayObject> neck_;  // some have none
  bool isBusy_ = false;      // the breathing leaves the head and the jaw alone, and makes no sound

 private:
  void createHead(bool withNeck);
  bool smokeWouldHideThePuzzle(DragonPosition position) const;
  void stopBreathing();
  void playBreathing();
  void puffSmoke();

  // dragonGaze.cpp
  void onFrontLid(SpritePhase phase);
  void peekAtFastCharacter();
  void followTouched();
  void lookIdly();
  void glanceAway();
  void unfollowTouched();

  const bool inChamber_;
  const bool flipHor_;
  const bool sleeps_;
  Ref<DragonEye> frontEye_, backEye_;
  Ref<Group> smoke_;
  float targetY_ = 0;
  int frCount_ = 0;
  bool initialized_ = false;
  bool isInActiveArea_ = false;
  bool canMakeSmoke_ = false;

  Ref<MovableBlock> objToFollow_;
  bool ignoreObjToFollow_ = false;
  int unfollowTime_ = 0;  // checks for which it has lain still
  Handle followTimer_;
};

}  // namespace wz
