#include <fmt/core.h>

#include <csignal>
#include <filesystem>

#include "bench/measures.h"
#include "bench/process.h"
#include "hand/virtualDisplay.h"
#include "runtime/system/files.h"

// Last, for the macros they define.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace wz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStarts = 3;
constexpr Ms kPauseAfterFilm = 120ms;  // the splash's own
constexpr Ms kLongestStart = 30000ms;
constexpr int kSpacing = 8;        // between the pixels that are looked at, across and down
constexpr unsigned kWhite = 0xf0;  // and above, in each channel

enum class Look { dark, white, other };

// What the middle half of the screen shows. The game's window lies centred on it and covers it.
class ScreenWatcher {
 public:
  ScreenWatcher() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("cannot reach the virtual display");
  }
  ScreenWatcher(const ScreenWatcher&) = delete;
  ScreenWatcher& operator=(const ScreenWatcher&) = delete;
  ~ScreenWatcher() { XCloseDisplay(display_); }

  Look look() const {
    const ::Window root = DefaultRootWindow(display_);
    XWindowAttributes screen{};
    XGetWindowAttributes(display_, root, &screen);
    XImage* image =
        XGetImage(display_, root, screen.width / 4, screen.height / 4, static_cast<unsigned>(screen.width / 2),
                  static_cast<unsigned>(screen.height / 2), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the virtual display");
    bool allWhite = true, allDark = true;
    for (int y = 0; y < image->height; y += kSpacing) {
      for (int x = 0; x < image->width; x += kSpacing) {
        const unsigned long pixel = XGetPixel(image, x, y);
        for (const unsigned long mask : {image->red_mask, image->green_mask, image->blue_mask}) {
          const unsigned channel = static_cast<unsigned>((pixel & mask) * 0xff / mask);
          allWhite = allWhite && channel >= kWhite;
          allDark = allDark && channel == 0;
        }
      }
    }
    XDestroyImage(image);
    return allWhite ? Look::white : allDark ? Look::dark : Look::other;
  }

 private:
  Display* display_;
};

// The splash shows a white sheet, plays its film on it, and after the film shows the sheet alone for a pause of its own
// before it hands over. The chapters, the players and the home screen are built then, and the first picture after that
// shows the splash beginning to fade. Splash left out, a start is the time to the first white picture and the time
// from the first white picture after the film, less that pause, to the faded one. A film that ends on white frames
// makes it longer, never shorter.
double startMs(const ScreenWatcher& screen, int start) {
  const Files scratch(buildFolders());
  const std::string data = scratch.path("data", Folder::temporary);
  std::filesystem::create_directories(data);
  const Clock::time_point spawned = Clock::now();
  const pid_t game =
      startProgram({buildFolder() / "wuzzlets", "--window", fmt::format("{}x{}", kWindow.width, kWindow.height)},
                   {"XDG_DATA_HOME=" + data, "SDL_AUDIODRIVER=dummy"});
  enum Phase { beforeSplash, beforeFilm, inFilm, afterFilm } phase = beforeSplash;
  Clock::time_point firstWhite, filmEnded;
  double ms = -1;
  while (ms < 0 && Clock::now() - spawned < kLongestStart) {
    const Look look = screen.look();
    const Clock::time_point now = Clock::now();
    if (phase == beforeSplash && look == Look::white) {
      firstWhite = now;
      phase = beforeFilm;
    } else if (phase == beforeFilm && look == Look::other) {
      phase = inFilm;
    } else if (phase == inFilm && look == Look::white) {
      filmEnded = now;
      phase = afterFilm;
    } else if (phase == afterFilm && look != Look::white) {
      const std::chrono::duration<double, std::milli> toSplash = firstWhite - spawned,
                                                      toHome = now - filmEnded - kPauseAfterFilm;
      note(fmt::format("start {}: {:.0f} ms to the splash, {:.0f} ms from its end to the home screen", start + 1,
                       toSplash.count(), toHome.count()));
      ms = (toSplash + toHome).count();
    }
  }
  if (!waitForProgram(game, SIGTERM).succeeded) throw std::runtime_error("the game did not end cleanly");
  if (ms < 0) throw std::runtime_error("the game showed no splash and home screen");
  return ms;
}

}  // namespace

void measureStart(Report& report) {
  const VirtualDisplay display;
  const ScreenWatcher screen;
  std::vector<double> starts;
  starts.reserve(kStarts);
  for (int start = 0; start < kStarts; ++start) starts.push_back(startMs(screen, start));
  report.add("start_ms", percentile(starts, 0.5));
}

}  // namespace wz
