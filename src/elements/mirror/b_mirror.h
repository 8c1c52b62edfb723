#pragma once

#include <array>
#include <optional>
#include <vector>

#include "level_engine/movableBlock.h"

namespace wz {

// A cart that carries a tilted mirror. It never tips over, so over a gap it steers itself to the middle and drops in.
class MirrorCart : public MovableBlock {
 public:
  MirrorCart(Spawn spawn, const CreateBlockArgs& args);

  std::vector<DisplayObject*> getFrontObjects() override;
  void initAfterPlace() override;
  void initBlockInMatrix() override;
  void touchBegan(Vec2 position) override;
  void func_enterFrameFunctions() override;
  void func_stoppedMoving() override;
  void collision(const CollisionEvent& event) override;
  void centerToCell() override;
  bool centresItself() const override;
  void reset() override;
  void backOnStartCell() override;

 private:
  void fetchSensors();
  bool blocksCentring(const DisplayObject& other) const;
  void stopAdjusting(bool keepCount = false);

  float angle_;  // of the plate, in degrees
  std::array<Ref<DisplayObject>, 2> wheels_;
  std::vector<DisplayObject*> sensors_;  // what the sun meets: the plate, then its caps. They go with the cart.
  std::optional<Side> adjusting_;        // where a centring move is taking it
  int failAdjusting_ = 0;                // such moves that ran into something
};

}  // namespace wz
