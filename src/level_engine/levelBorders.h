#pragma once

#include <optional>

#include "runtime/core/ref.h"

namespace wz {

class Border;
class CommonLevel;
class GameContext;

enum class WallState {
  halfInNextLevel,   // the character is crossing into the level that has just become active
  final,             // it is through
  waitForScreenEnd,  // on a runner level, until the edge it came in by has left the screen
  screenEnd,         // the wall rides the screen's edge behind the character
  reset,
};

// The invisible walls: borders that keep blocks in their level, and the one movable wall that keeps the character
// from going back.
class LevelBorders {
 public:
  explicit LevelBorders(GameContext& game);

  // For puzzle levels and the chain's first and last; `isEntryLevel` is the level that the game starts in.
  void createLevelBorders(int levelNum, bool isEntryLevel);
  void createMovableWall();

  void adjustMovableWall(WallState state);
  // Closes the border that let the character into the active level, then moves the wall.
  void solidifyBorders(WallState state);
  // Every tick, with the character's movement.
  void checkWallProgress();

  // Lets the character roll out of the final chamber.
  void switchOff();

 private:
  void standBehindCharacter(std::optional<float> x);
  void rideScreenEdge();
  void waitForScreenEnd();
  void closeWayBack(WallState state);
  std::optional<float> getWallX(WallState purpose) const;
  bool characterIsThrough() const;

  GameContext& game_;
  CommonLevel& level_;
  Ref<Border> movableWall_;
  std::optional<WallState> wallState_;
};

}  // namespace wz
