#pragma once

#include <optional>

#include "elements/bridges/plankParts.h"
#include "level_engine/blockRoles.h"
#include "runtime/physics/joints.h"

namespace wz {

// One plank of a bridge, hinged to the next plank or to the masonry at the bridge's end. In a puzzle level the bridge
// splits under a hard fall, and stays broken until the puzzle is reset.
class Bridge : public BridgeBlock {
 public:
  Bridge(Spawn spawn, const CreateBlockArgs& args);

  // Also before it has first been hinged.
  bool isBroken() const { return isBroken_; }

  void initBlockInMatrix() override;
  void collision(const CollisionEvent& event) override;
  void reset() override;

 private:
  Block* stillBlockBeside(Side side) const;
  Bridge* plankInColumn(int column) const;
  PivotJoint hingeTo(Block& neighbour, Side side);
  void makeHinges();
  void setHingeLimits(std::optional<JointLimits> left, std::optional<JointLimits> right,
                      std::optional<JointLimits> middle);
  void showFittingsInUse();
  void setDamping(float angular, float linear);

  bool breaksUnder(const MovableBlock& object) const;
  void split();
  void breakBridge(bool removeMiddle);
  void hangOrFade();

  PlankFittings fittings_ = buildPlank(*this, /*isStatic=*/false);
  PivotJoint jointL_;  // to masonry on the left
  PivotJoint jointR_;  // to masonry on the right
  PivotJoint jointM_;  // to the plank on the right
  bool isBroken_ = true;
};

}  // namespace wz
