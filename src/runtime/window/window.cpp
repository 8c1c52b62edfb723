/*
 * Opens an SDL window with an OpenGL ES 3.0 context and answers for its sizes and its picture
 * rate. SDL has to be initialised, which `Video` does, before a window can be made, and the window
 * comes before its context. Sizes come in two units: those of the window, in which SDL also
 * reports the mouse, and the pixels that are drawn, which are more on a dense display. A failure
 * that leaves nothing to draw on is thrown as a `GraphicsError` with SDL's own reason.
 */
#include "runtime/window/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "runtime/render/graphicsError.h"
#include "runtime/system/parse.h"

namespace wz {
namespace {

constexpr float kShareOfDesktop = 0.85f;
// The window takes the desktop's shape, so that maximising it leaves hardly any bars, within these limits.
constexpr float kNarrowestShape = 4.f / 3;
constexpr float kWidestShape = 2;

constexpr double kRateWithoutSync = 60;
// Some drivers promise vertical sync and never wait. A cap just above the display's rate holds only those back.
constexpr double kRateMarginWithSync = 1.05;

[[noreturn]] void fail(const std::string& what) { throw GraphicsError(what + " (" + SDL_GetError() + ")"); }

// Left to itself, SDL would fall back on a driver that shows nothing, and the game would seem to hang.
void chooseVideoDriver() {
  // A driver named in the environment is left to SDL, even if neither display variable is set.
  if (std::getenv("SDL_VIDEODRIVER")) return;
  const bool x11 = std::getenv("DISPLAY");
  const bool wayland = std::getenv("WAYLAND_DISPLAY");
  if (!x11 && !wayland) throw GraphicsError("there is no display to open a window on");
  // SDL tries the drivers in this order, so X11 comes first, and Wayland serves if X11 cannot be
  // used.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
}

SDL_DisplayMode desktopMode(int display) {
  SDL_DisplayMode mode{};
  // SDL answers a negative index if it cannot tell which display a window is on; the first display
  // then stands in.
  if (SDL_GetDesktopDisplayMode(std::max(display, 0), &mode) != 0) fail("cannot measure the display");
  return mode;
}

PixelSize firstSize(const WindowDef& def) {
  const SDL_DisplayMode desktop = desktopMode(0);
  if (def.fullscreen) return {desktop.w, desktop.h};
  if (def.size) return *def.size;
  const Vec2 room = toVec2({desktop.w, desktop.h}) * kShareOfDesktop;
  // A 1920 by 1080 desktop leaves room for 1632 by 918, whose shape of 1.78 is kept. One of 3440
  // by 1440 leaves 2924 by 1224, a shape of 2.39 that is held to 2, which gives 2448 by 1224.
  const float shape = std::clamp(room.x / room.y, kNarrowestShape, kWidestShape);
  // On an upright desktop the width is what limits the size: 1080 by 1920 leaves 918 by 1632, and
  // the shape of 4 / 3 brings the height down to 688.
  const float height = std::min(room.y, room.x / shape);
  return {static_cast<int>(height * shape), static_cast<int>(height)};
}

SDL_Window* createWindow(const WindowDef& def) {
  // SDL reads these attributes as it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // Asks for no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const PixelSize size = firstSize(def);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (def.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, flags);
  if (!window) fail("cannot open a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window, kSmallestWindowSide, kSmallestWindowSide);
  // An icon that cannot be loaded is passed over, and the window opens without it.
  if (SDL_Surface* icon = def.icon.empty() ? nullptr : IMG_Load(def.icon.c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  return window;
}

}  // namespace

Window::Video::Video() {
  chooseVideoDriver();
  // The mouse and the fingers each report for themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Asks the window manager to leave the compositor running, which SDL would otherwise ask it to
  // bypass.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // From here on SDL turns SIGINT and SIGTERM into its quit event.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot reach the display");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const WindowDef& def)
    : window_(createWindow(def), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) fail("OpenGL ES 3.0 is not available");
  // A driver may refuse vertical sync. That is no error, but `pictureRate` then has to set the
  // pace alone.
  verticalSync_ = SDL_GL_SetSwapInterval(1) == 0;
}

PixelSize Window::size() const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

PixelSize Window::sizeInPixels() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  return size;
}

PixelSize Window::monitorInPixels() const {
  const SDL_DisplayMode mode = desktopMode(SDL_GetWindowDisplayIndex(window_.get()));
  // Scales the desktop's size by the pixels in each window unit. If a window of 800 units has 1600
  // pixels, a mode 1920 wide gives 3840. Multiplying before dividing keeps fractions such as 1.5
  // from being cut to 1.
  return {mode.w * sizeInPixels().width / size().width, mode.h * sizeInPixels().height / size().height};
}

double Window::pictureRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // A 60 Hz display gives a cap of 63, so vertical sync does the waiting. If the mode cannot be
  // read, its rate stays 0 and the fixed rate applies.
  return verticalSync_ && mode.refresh_rate > 0 ? mode.refresh_rate * kRateMarginWithSync : kRateWithoutSync;
}

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace wz
