#pragma once

#include "level_engine/block.h"
#include "level_engine/region.h"
#include "runtime/physics/joints.h"

namespace wz {

// A toothed bar two cells long, which only gears move. Its position is the centre of its first cell; the second lies to
// the right or below. It slides on a piston, whose translation is 0 at its start.
class Rack : public Block {
 public:
  Rack(Spawn spawn, const CreateBlockArgs& args);

  const PistonJoint& piston() const { return piston_; }
  Cell secondCell() const { return neighbourOf(cell, isVertical_ ? Side::bottom : Side::right); }

  // Whether a gear on that axle would touch the rack's line, wherever along it the rack is.
  bool runsPast(const Block& nail) const;
  // Whether its teeth are beside that point just now.
  bool isInReach(Vec2 gearCentre) const;
  // How far along the rack the point lies beyond the first tooth.
  float fromFirstTooth(Vec2 point) const;
  // 1 when a gear there drives the rack up or left by turning clockwise, otherwise -1.
  float sideSign(Vec2 gearCentre) const;
  // The translations between which a gear on that axle can drive it, without leaving the grid.
  JointLimits rangeOf(const Block& nail) const;

  // Lets it slide between these translations.
  void setRackLimits(JointLimits limits);
  // It has left its last gear: it glides to the centre of its cell and stays there.
  void settle();

  void initAfterPlace() override;
  void func_enterFrameFunctions() override;
  void reset() override;

 private:
  float along(Vec2 point) const { return isVertical_ ? point.y : point.x; }
  float across(Vec2 point) const { return isVertical_ ? point.x : point.y; }
  void addPictures();
  bool carriesLoadOntoClosedHatch() const;
  void rackPlayMovingSound(bool moving);

  const bool isVertical_;
  PistonJoint piston_;
  float prevPos_ = 0;  // along its axis, at the last test for movement
};

// Stands for a rack in its second cell, so that the cell counts as taken. It touches nothing and is never seen.
class RackSide : public Block {
 public:
  RackSide(Spawn spawn, const CreateBlockArgs& args);

  void initBlockInMatrix() override;
};

}  // namespace wz
