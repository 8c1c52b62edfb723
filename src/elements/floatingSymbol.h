#pragma once

namespace wz {

class DisplayObject;

// Lets a music note or a sleep symbol sway upward from where it stands, growing from one scale to the other. It removes
// itself after five seconds.
void floatAway(DisplayObject& symbol, float startScale, float targetScale);

}  // namespace wz
