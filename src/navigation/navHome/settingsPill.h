#pragma once

#include <functional>
#include <string>

#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

// The settings button. It first unrolls a strip with the player's name, and takes no taps while that strip moves.
// Its origin is the button's centre.
class SettingsPill : public Group {
 public:
  struct Def {
    std::string playerName;
    std::function<bool()> isEnabled;
    Callback onChosen;  // at the tap
    Callback onLeave;   // when the strip has had time to roll up
  };

  SettingsPill(Spawn spawn, Def def);

  Vec2 buttonSize() const { return button_.size(); }

  void show();
  // Drops whatever it was about to do, and rolls the strip up.
  void stopAnims();

 private:
  void expandPill(Ms delay);
  void collapsePill();
  void moveStrip(float leftEnd, Ms delay, float pressedScale);
  void listen(float pressedScale);
  void tap();

  Def def_;
  Group& strip_;
  DisplayObject& leftCap_;
  DisplayObject& middle_;
  DisplayObject& button_;
  DisplayObject* name_ = nullptr;
  bool large_ = true;
};

}  // namespace wz
