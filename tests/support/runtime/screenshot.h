#pragma once

#include <string>

#include "runtime/render/pixels.h"

namespace wz {

class Runtime;

// What the real renderer shows of the last tick, at the size of the runtime's window.
Pixels screenshot(Runtime& runtime);

// Writes that picture as a PNG file, making its folder; fails the test when it cannot.
void saveScreenshot(Runtime& runtime, const std::string& file);

}  // namespace wz
