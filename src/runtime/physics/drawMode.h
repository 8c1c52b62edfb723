#pragma once

namespace wz {

class Runtime;

// A developer's view of the bodies: `hybrid` draws their outlines over the game, `debug` draws nothing else.
enum class DrawMode { normal, hybrid, debug };

void setDrawMode(Runtime& runtime, DrawMode mode);

}  // namespace wz
