#pragma once

#include <memory>

#include "runtime/core/geometry.h"

namespace wz {

class TextureSource;

// A loose image or one frame of a sheet.
struct Picture {
  Vec2 size;                                     // untrimmed, in content units whichever image set is in use
  std::shared_ptr<const TextureSource> texture;  // none for the stand-in of a missing picture
  Bounds uv{0, 0, 1, 1};                         // the stored pixels, as fractions of the texture
  Bounds trim{0, 0, 1, 1};                       // where they lie, as fractions of `size`
};

// Never null. Holding it keeps the picture's texture loaded.
using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace wz
