#pragma once

#include "level_engine/movableBlock.h"
#include "runtime/core/handle.h"

namespace wz {

class Sprite;

// The harp is dragged like a crate. It plays when a crocodile asks it to.
class Harp : public MovableBlock {
 public:
  Harp(Spawn spawn, const CreateBlockArgs& args);

  bool musicOn() const { return musicOn_; }
  // `crocX` is where the listener lies. Notes that are in the air float on after the stop.
  void startMusic(float crocX);
  void stopMusic();

  void touchEnd() override;
  void func_enterFrameFunctions() override;
  void reset() override;

 private:
  void spawnNote();
  void stayByCroc();
  void wobble();

  Sprite& strings_;
  bool musicOn_ = false;
  float crocX_ = 0;
  Handle nextNote_;
};

}  // namespace wz
