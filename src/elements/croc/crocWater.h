#pragma once

#include "elements/emitterSlots.h"
#include "runtime/core/time.h"

namespace wz {

class Block;
class Image;

enum class Splash { moveUp, moveDown };

// The pool in a crocodile's cell: a sheet of water behind it and one in front, with waves, bubbles and fountains.
class CrocWater {
 public:
  // Adds both sheets to the crocodile, which owns them and outlives this.
  explicit CrocWater(Block& croc);

  Group& front() const { return front_; }

  // Calm water with no bubbles: as the crocodile enters play, and after a reset has emptied the effect layers.
  void rest();
  // `headY` is the height of the crocodile's head in its cell.
  void splash(Splash kind, float headY);
  void enterFrame(float headY);

 private:
  enum class WaveState { none, incr, wait, decr };

  void scaleWater(float scale, Ms dur, Ms delay = 0ms);
  void setWaveStrength(float strength);
  void stepWaves(float headY);
  void spawnBubble();
  void popBubbles();

  Block& croc_;
  Group& back_;
  Group& front_;
  Image& backWater_;
  Image& frontWater_;

  WaveState waveState_ = WaveState::none;
  float strength_ = 0;
  float maxStrength_ = 0;
  int waitTime_ = 0;  // ticks at full strength
  EmitterSlots<4> fountains_;
  Ref<Group> bubbleCont_;
};

}  // namespace wz
