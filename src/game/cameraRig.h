#pragma once

#include <optional>

#include "runtime/core/ref.h"
#include "runtime/physics/joints.h"

namespace wz {

class GameContext;
class LevelCharacter;
class LevelObject;

// Two invisible bodies that smooth the camera's following. The cage surrounds the character, who must press on its
// walls to move it, so small movements go unnoticed. The prop trails the cage on a soft spring, and the camera keeps
// the prop in the middle of the screen. Positions are chapter coordinates.
class CameraRig {
 public:
  static constexpr float kShortTie = 10;

  // The character must exist. The chapter group owns the two bodies.
  explicit CameraRig(GameContext& game);

  // ---- The cage

  void centreCage();
  // Holds it still during a lift ride, this far from where it is; absent lets it go.
  void holdCageOnLift(std::optional<float> shiftX);
  // At the start and at the end of every tick's following.
  void keepCageOnCharacter();
  void noteCageMove();

  // ---- The prop

  float propX() const;
  void setPropX(float x);
  // At the given length, or as they stand. Nothing happens when it is tied already.
  void tieProp(std::optional<float> length = {});
  // Also stops it.
  void freeProp();
  // Every tick in which the camera follows: a drag ties the prop, and it is freed again once it has caught up.
  void steerProp();

  // The character no longer moves either body.
  void retire();

 private:
  void forceCage(float x);
  void adjustTie();

  LevelCharacter& character_;
  LevelObject& cage_;
  LevelObject& prop_;
  std::optional<float> onLiftX_;
  float prevCageX_;
  float lastCageMove_ = 0;  // in the previous tick
  // The character, at the end of the previous tick's following:
  float prevCharX_;
  bool hadBody_ = true;
  bool touchedWall_ = false;  // of the cage
  DistanceJoint tie_;
  std::optional<bool> pulledRight_;  // when the tie was last found slack
};

}  // namespace wz
