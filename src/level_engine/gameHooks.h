#pragma once

#include <optional>

#include "levels/cellInfo.h"

// What the level engine, the elements and the level character ask of the layers above them.
namespace wz {

class Block;
class LevelGroup;

enum class CameraEvent { start, reset, enterFrame, enterGate, cellChanged };

struct CameraUpdate {
  CameraEvent from = CameraEvent::enterFrame;
  bool changedLevel = false;
  bool changedRow = false;
};

// The room that ends a chapter.
class ChamberHooks {
 public:
  // The level before it has become active.
  virtual void init() = 0;

  // From the level character.
  virtual void onEnter() = 0;
  virtual void charTouchedGround() = 0;
  virtual void charEnteredExit(Side side) = 0;

  // From the chamber's dragon and its gifts.
  virtual void onSweetsEaten() = 0;
  virtual void onAllGiftsTaken() = 0;

 protected:
  ~ChamberHooks() = default;
};

// The game scene.
class SceneHooks {
 public:
  // Builds the chamber in the last level's group, which owns it. All blocks and dragons exist, the character not yet.
  virtual ChamberHooks& createChamber(LevelGroup& lastLevel) = 0;

  // One of the two at every level step, once `CommonLevel` tells of the new level.
  virtual void enterRunnerLevel() = 0;
  virtual void enterPuzzleLevel(int puzzleNum) = 0;
  // The character has become trapped.
  virtual void animateResetBut() = 0;
  // A sweet was won: decides anew whether the chapter's dragons may show.
  virtual void setAllowDragon() = 0;

  virtual void updateCamera(const CameraUpdate& update) = 0;
  // The character was put on a cell, or back into the level that it escaped: the camera's cage goes with it.
  virtual void forceCagePosition() = 0;
  // Holds the cage for a lift ride, shifted by as much as the character slides to board. Absent lets it go.
  virtual void holdCageOnLift(std::optional<float> shiftX) = 0;

 protected:
  ~SceneHooks() = default;
};

// Couples gears with axles, other gears and racks. One for each game; this base class couples nothing.
class GearTrains {
 public:
  virtual ~GearTrains() = default;

  // These three run for every level with axles or racks: when it has entered the matrices and its blocks are set up,
  // before its blocks are reset, and before they are destroyed.
  virtual void initLevel(int /*levelNum*/) {}
  virtual void resetLevel(int /*levelNum*/) {}
  virtual void destroyLevel(int /*levelNum*/) {}
  // After a reset of such a level, once the gears are back on their start cells.
  virtual void checkCreateJointsAtStart(int /*levelNum*/) {}
  // Every tick for each level of the window that has racks, before its blocks' frame hooks.
  virtual void enterFrame(int /*levelNum*/) {}
  // For the gear to call when it has changed cell.
  virtual void checkAttachToNail(Block& /*gear*/) {}
};

}  // namespace wz
