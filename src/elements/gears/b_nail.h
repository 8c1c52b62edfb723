#pragma once

#include <optional>

#include "level_engine/block.h"

namespace wz {

class Gear;

// An axle, plain or with a motor. Its cell is solid, except that gears pass into it for as long as it is free.
class Nail : public Block {
 public:
  Nail(Spawn spawn, const CreateBlockArgs& args);

  const bool controlled;  // the lever reverses it
  Ref<Gear> myGear;       // once the gear has arrived

  // Degrees a second, clockwise; absent on a plain axle.
  std::optional<float> motorSpeed() const { return motorSpeed_; }
  // A gear is on its way: no other may enter the cell.
  void reserve();
  // Reverses the motor, if there is one.
  void changeDir();

  void reset() override;

 private:
  void runMotor(float speed);

  Ref<DisplayObject> center_;
  std::optional<float> initMotorSpeed_;
  std::optional<float> motorSpeed_;
};

}  // namespace wz
