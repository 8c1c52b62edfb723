#pragma once

namespace wz {

class Runtime;
class Window;

// Ticks the runtime in real time and draws it, until the window is closed, the process is told to stop or the game
// asks to exit. Ends by sending `SystemEvent::exit`.
void runMainLoop(Window& window, Runtime& runtime);

}  // namespace wz
