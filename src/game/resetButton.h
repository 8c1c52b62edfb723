#pragma once

#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

class GameContext;

// The button in the top right corner that starts a puzzle again. A tap arms it for as long as it pulses; a touch
// resets the level while it is armed, or while the character is trapped.
class ResetButton : public Group {
 public:
  ResetButton(Spawn spawn, GameContext& game);

  bool enabled() const { return enabled_; }
  // It is armed.
  bool inTimer() const { return inTimer_; }

  // At every level step: it shows on puzzle levels only.
  void setEnabled(bool enabled);
  // Calls for attention now and then, until the level is reset or left.
  void startTrappedPulses();
  // The reset that the game makes by itself, in silence, when a block is lost.
  void resetAtOnce();

 private:
  bool tap();
  void pulse();
  void pulseAfter(Ms delay, bool restart);
  bool hasJustReset() const;
  void disarm(Ms fadeTime);
  void beginReset();
  void resetByTouch();

  GameContext& game_;
  bool enabled_ = false;
  bool inTimer_ = false;
  Ms lastResetTime_;
};

}  // namespace wz
