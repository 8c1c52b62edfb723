#pragma once

#include <vector>

#include "level_engine/movableBlock.h"

// The kinds of block that the level engine or the level character has more to say to. An element that goes by one of
// these names derives from its role.
namespace wz {

// `BlockName::gate` and `BlockName::entrance`.
class GateBlock : public Block {
 public:
  using Block::Block;

  bool charHasEntered = false;
  // The character has reached the level's exit cell.
  virtual void charEnters() = 0;
};

// `BlockName::lift`.
class LiftBlock : public Block {
 public:
  using Block::Block;

  bool used = false;
  // The character stands on it, upright and with its body inactive.
  virtual void startLifting() = 0;
};

// `BlockName::bridge`: one plank.
class BridgeBlock : public Block {
 public:
  using Block::Block;

  bool veryFragile = false;  // it breaks under slower falls
};

// `BlockName::potion`.
class PotionBlock : public MovableBlock {
 public:
  using MovableBlock::MovableBlock;

  bool broken = false;
  Ref<MovableBlock> flyObj;  // what its fume carries

  // The hit rules decide when.
  virtual void initBreak() = 0;
  // Its fume waits in its cell for something to lift.
  virtual bool isLooseAndFree() const = 0;
  virtual void startFly(MovableBlock& object) = 0;
  virtual void endFly() = 0;
};

// `BlockName::croc`, which watches the row above its own, and `BlockName::ghost`, which watches its own row.
class AnimalBlock : public Block {
 public:
  using Block::Block;

  // Asleep or vanished: it then hears of nothing but a reset.
  virtual bool isResting() const = 0;

  virtual void anObjWasTouched(MovableBlock& obj) = 0;
  virtual void objOneColumnClose(MovableBlock& obj) = 0;
  // With `veryFar` the object has left its watch, otherwise it is two columns away.
  virtual void objAtLeast2ColsAway(MovableBlock& obj, bool veryFar) = 0;
  // After a reset, once everything is back in its cell.
  virtual void checkInitState() = 0;
};

// Where a dragon's level lies against the active one.
enum class DragonPosition { next, current, previous, out };

// `BlockName::dragon`. It is in no matrix and has no body; of the block hooks it gets `initBlockInMatrix`, the frame
// hook (visible or not) and `destroy`. It starts hidden, and the level window shows it.
class DragonBlock : public Block {
 public:
  using Block::Block;

  // For the character's idle glances. The lists are the chamber dragon's.
  bool canBeLooked = false;
  Ref<DisplayObject> eyeFront;
  std::vector<Ref<Block>> sweets;
  std::vector<Ref<Block>> gifts;

  // Heads only.
  virtual void anObjWasTouched(MovableBlock& /*obj*/) {}
  virtual void updateProperties(DragonPosition /*position*/) {}
};

}  // namespace wz
