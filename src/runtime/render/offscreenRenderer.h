#pragma once

#include "runtime/render/offscreenContext.h"
#include "runtime/render/renderer.h"

namespace wz {

// The game's renderer, drawing into memory: for screenshots, tests and measurements.
class OffscreenRenderer {
 public:
  // Throws GraphicsError when the machine has no OpenGL ES.
  explicit OffscreenRenderer(PixelSize size) : context_(size) {}
  ~OffscreenRenderer() { context_.makeCurrent(); }

  // Returns when the picture is complete. By default it shows the last tick exactly.
  FrameStats draw(Runtime& runtime, float progress = 1) {
    context_.makeCurrent();
    const FrameStats stats = renderer_.draw(runtime, context_.size(), progress);
    context_.finish();
    return stats;
  }

  Pixels screenshot(Runtime& runtime, float progress = 1) {
    draw(runtime, progress);
    return context_.readPixels();
  }

 private:
  OffscreenContext context_;
  Renderer renderer_;
};

}  // namespace wz
