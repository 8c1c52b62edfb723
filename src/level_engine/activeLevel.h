#pragma once

#include <optional>
#include <vector>

#include "level_engine/levelBorders.h"
#include "level_engine/rayCasting.h"
#include "level_engine/rules/levelRules.h"
#include "levels/cell.h"
#include "runtime/core/ref.h"

namespace wz {

class Block;
class CellMatrix;
class CommonLevel;
class GameContext;

// Sunlight that has come to a ghost by way of a mirror.
struct GhostBeamInfo {
  int raysTouchedGhostOnSingleFrame = 0;  // of `kNumRays`; none while the beam is still fading in
  float lastMirrorX = 0;
};

// The window of three levels that are alive: it moves on with the character, follows every block from cell to cell as
// the physics moves it, and resets the active level.
class ActiveLevel {
 public:
  explicit ActiveLevel(GameContext& game);

  // Makes the start level active. The levels and the character must exist.
  void start();

  // The frame pass, once a tick. False when a block was lost from the active level: reset it, `instant`.
  [[nodiscard]] bool checkFrame();

  // A puzzle level is reset in full, its blocks returning a tick later. A runner level is reset only when `instant`,
  // which puts the character back on its start cell.
  void resetActiveLevel(bool instant = false);

  LevelBorders& borders() { return borders_; }
  const LevelRules& rules() const { return rules_; }
  // For the ghosts' frame hooks; absent in a tick in which no reflected ray has touched one.
  const std::optional<GhostBeamInfo>& ghostBeamInfo() const { return ghostBeamInfo_; }

 private:
  // The window (activeLevel.cpp).
  void stepActiveLevel();
  void beginStep(int levelNum, bool firstTime);
  void finishStep();
  void leaveLevel(int levelNum);
  void wakeLevel(int levelNum);
  void fillMatrixFromLevel(CellMatrix& matrix, int levelNum);
  void addCharToMatrix();
  void announceLevel();

  // Resets (levelReset.cpp).
  void resetPuzzle();
  void finishPuzzleReset(const std::vector<Ref<Block>>& blocks);
  void returnCharacterToStart();

  // The frame pass (framePass.cpp).
  void castSunBeam();
  bool walkMatrix(const CellMatrix& matrix);
  bool visitBlock(Block& block, bool inActiveLevel);
  bool checkMovable(Block& block);
  bool loseBlock(Block& block, const char* whyReset, const char* whyEscaped);
  void changeCell(Block& block, const Cell& cell);

  GameContext& game_;
  CommonLevel& level_;
  LevelBorders borders_;
  LevelRules rules_;
  RayCaster rayCaster_;
  std::optional<GhostBeamInfo> ghostBeamInfo_;
  int frameCount_ = 0;  // ticks since the game's start or the last puzzle reset; it wraps
};

}  // namespace wz
