#pragma once

#include "runtime/core/handle.h"
#include "runtime/display/group.h"

namespace wz {

// Two discs of light on the level character: a soft one, and one of rays that turns.
class CharGlow : public Group {
 public:
  explicit CharGlow(Spawn spawn);

  bool isShowing() const { return glow1.alpha() > 0; }
  void rest();

  // Swells, lingers and fades. `onSwollen` is called when it is at its brightest.
  void burst(Callback onSwollen);

  // Swells, then pulses until the first swing after `endPulse`.
  void startPulse();
  void endPulse() { pulseEnded_ = true; }

  DisplayObject& glow1;
  DisplayObject& glow2;

 private:
  void pulse();

  bool pulseEnded_ = false;
};

}  // namespace wz
