#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/screen.h"

struct SDL_Window;

namespace wz {

struct WindowDef {
  std::string title;
  std::optional<PixelSize> size = {};  // by default one that fits the desktop
  bool fullscreen = false;
  std::string icon = {};  // a PNG file that the desktop shows for the window; none when it cannot be read
};

// A resizable desktop window, with its OpenGL ES 3.0 context current.
class Window {
 public:
  // Throws GraphicsError when there is no display or no OpenGL ES.
  explicit Window(const WindowDef& def);

  // In the units of mouse positions, which on a dense display are larger than pixels.
  PixelSize size() const;
  PixelSize sizeInPixels() const;
  PixelSize monitorInPixels() const;

  // The most pictures a second that are worth drawing.
  double pictureRate() const;
  void present();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  bool verticalSync_ = false;
};

}  // namespace wz
