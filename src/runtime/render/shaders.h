#pragma once

#include <map>
#include <utility>

namespace wz {

// Where the vertex shader finds the fields of a `Vertex`.
enum Attribute : unsigned { kPositionAttribute, kUvAttribute, kColorAttribute, kSlotAttribute, kMaskUvAttribute };

// The shader programs of one OpenGL context: one for each count of textures and masks, compiled on first use. A
// software driver pays for every sampler in a program, used or not, so each batch gets the smallest that serves it.
// Textures are read from units 0 and up, masks from the units after `kMaxBatchTextures`.
class Shaders {
 public:
  Shaders() = default;
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;
  ~Shaders();

  // Throws GraphicsError when the driver rejects the program.
  unsigned program(int textures, int masks);

 private:
  std::map<std::pair<int, int>, unsigned> programs_;
};

}  // namespace wz
