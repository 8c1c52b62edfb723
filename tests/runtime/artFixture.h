#pragma once

#include <gtest/gtest.h>

#include "runtime/display/artLibrary.h"
#include "runtime/render/pixels.h"
#include "support/runtime/testRuntime.h"

namespace wz {

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

inline constexpr PixelSize kSmallMonitor{1024, 768};
inline constexpr PixelSize kLargeMonitor{1920, 1080};

// A resource folder of small pictures:
// - "red.png" and "white.png", 200 x 100; the half-size twin of "red.png" is blue, to tell the sets apart
// - "mask.png", 200 x 200, white on the left and black on the right
// - "sheet.png", with the frames "red", "green" and "blue" (40 x 40), and "trimmed": green, the lower right
//   40 x 40 of 200 x 100
class TestArt {
 public:
  TestArt();

  const std::string& folder() const { return folder_.path(); }
  void addImage(const std::string& name, const Pixels& pixels) const;
  void addFile(const std::string& name, const std::string& contents) const;

 private:
  ScratchFolder folder_;
};

// A runtime of 1024 x 768 pixels that reads that folder.
struct ArtRuntime : TestArt, TestRuntime {
  explicit ArtRuntime(PixelSize monitor = kSmallMonitor)
      : TestRuntime({.monitor = monitor, .folders = {.resources = folder()}}) {}

  template <class T, class... Args>
  T& addAt(Vec2 position, Args&&... args) {
    T& object = stage.add<T>(std::forward<Args>(args)...);
    object.setPosition(position);
    return object;
  }

  SheetPtr sheet() { return runtime.art().sheet("sheet.png"); }
};

// Whether a screenshot of that runtime has the colour, give or take rounding, at a point in content coordinates.
testing::AssertionResult shows(const Pixels& shot, Vec2 point, Rgba color);

// How many pixels of a screenshot are not black.
int litPixels(const Pixels& shot);

}  // namespace wz
