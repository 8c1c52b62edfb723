#pragma once

#include <array>
#include <optional>

#include "game/cameraRig.h"
#include "level_engine/gameHooks.h"

namespace wz {

class ChapterGroup;
class CommonLevel;
class Group;
struct LevelTable;
struct ScreenMetrics;

// Decides which part of the chapter is on screen, by moving the chapter group and the dragons behind it. It glides to a
// fixed framing of each puzzle and of the final chamber, and follows the character through the runner levels between.
// Its position is the chapter group's: a larger x shows more of the left, a larger y more of the top.
class Camera {
 public:
  // The character must exist. A level that is pinned to the left is framed `leftCurtainW` in from the screen's edge.
  Camera(GameContext& game, float leftCurtainW);

  void update(const CameraUpdate& update);
  // Every tick: a puzzle's sun beams fade in when its framing is nearly reached.
  void showBeamsOnceSettled();

  CameraRig& rig() { return rig_; }

 private:
  // A coordinate that is absent stays as it is.
  struct Target {
    std::optional<float> x, y;
  };

  void onStart();
  void onReset();
  void onCellChanged(bool changedLevel, bool changedRow);
  void onEnterGate();
  void onEnterFrame();
  void follow();
  float keepWithinXLimits(LevelTable& level, float x);

  void glideTo(const Target& target);
  void glideX(float x);
  void glideY(float y);
  void jumpX(float x);
  void jumpY(float y);
  void beginMoveX();
  void putPropAtScreenCentre();

  // Where things are framed (cameraFraming.cpp). No height is chosen while a lift moves the camera.
  Target framingOf(int levelNum) const;
  float getPinnedX(int levelNum) const;
  std::optional<float> getTopY(int levelNum) const;
  std::optional<float> getFollowY() const;
  std::optional<float> getRunnerY() const;
  void computeRunnerXLimits();
  void computeRunnerYLimits();
  const LevelTable& nextTable() const;
  bool isFirstOrAfterEmpty() const;
  bool nextLiesSideways() const;
  bool charPassedGate() const;

  GameContext& game_;
  CommonLevel& level_;
  ChapterGroup& chapterGr_;
  std::array<Group*, 2> scrolled_;
  const ScreenMetrics& screen_;
  float leftCurtainW_;
  CameraRig rig_;
  bool moving_ = false;  // false until the first move, and while a limit holds it
};

}  // namespace wz
