#pragma once

#include "runtime/core/handle.h"

// The two buttons that lie over a game, back and reset, are guarded against stray fingers in the same way: a first tap
// only makes the button pulse, and a touch during the pulse is what counts.

namespace wz {

class DisplayObject;

inline constexpr float kCornerButtonSize = 175;
inline constexpr float kCornerButtonMargin = 10;  // from the screen's edges
inline constexpr float kIconAlphaForGame = 0.6f;  // at rest

// Lights the button up and pulses it for 2250 ms, in its scale and alpha slots; then calls `onEnd` and dims it again.
void startArmedPulse(DisplayObject& button, Callback onEnd);

}  // namespace wz
