#pragma once

#include "runtime/render/pixels.h"

namespace wz {

// An OpenGL ES 3.0 context that draws into memory. It needs no display, so tests and tools run anywhere.
class OffscreenContext {
 public:
  // Throws GraphicsError when the machine has no OpenGL ES.
  explicit OffscreenContext(PixelSize size);
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

  // Several may exist at once; OpenGL calls go to the one that was made current last.
  void makeCurrent() const;

  // Waits until all that was sent has been drawn.
  void finish() const;

  Pixels readPixels() const;
  PixelSize size() const { return size_; }

 private:
  PixelSize size_;
  void* display_;
  void* context_;
};

}  // namespace wz
