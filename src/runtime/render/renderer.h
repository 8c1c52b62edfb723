#pragma once

#include "runtime/render/drawList.h"
#include "runtime/render/shaders.h"
#include "runtime/render/textures.h"

namespace wz {

class Runtime;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int textures = 0;  // all that are loaded, drawn or not
};

// Draws a runtime's stage with OpenGL ES 3.0. The same context must be current from its making to its end. Drawing
// changes nothing that the game can see.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Scales the visible area into the target, with black bars where their shapes differ. `progress` is how far, from 0
  // to 1, the picture lies between the last two ticks.
  FrameStats draw(Runtime& runtime, PixelSize target, float progress);

 private:
  void submit(const Batch& batch);

  Shaders shaders_;
  Textures textures_;
  DrawList list_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
};

}  // namespace wz
