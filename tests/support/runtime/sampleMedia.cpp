/*
 * Makes media files in a scratch folder and returns their bytes, so nothing stays on disk.
 */
#include "support/runtime/sampleMedia.h"

#include <gtest/gtest.h>

#include "runtime/system/files.h"
#include "support/runtime/scratchFolder.h"
#include "support/runtime/shell.h"

namespace wz {

std::string plainPng(Rgba color, PixelSize size) {
  const ScratchFolder folder;
  savePng(Pixels(size, color), folder.path() + "/plain.png");
  return Files({.resources = folder.path()}).read("plain.png").value();
}

std::string redThenBlueFilm() {
  const ScratchFolder folder;
  const ShellResult made = runInBuildFolder(
      "ffmpeg -nostdin -v error -f lavfi -i color=red:128x72:d=1 -f lavfi -i sine=d=1:r=22050 "
      "-vf \"drawbox=c=blue:t=fill:enable='gte(t,0.5)'\" " +
      folder.path() + "/film.mp4");
  // A failed expectation doesn't stop the function; if there is no film to read, `value()` throws.
  EXPECT_EQ(made.status, 0) << made.output;
  return Files({.resources = folder.path()}).read("film.mp4").value();
}

// Sums the three colour differences and ignores alpha: (250, 5, 5) against pure red gives 15 and
// passes, while a sum of 24 does not.
bool looksLike(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24; }

}  // namespace wz
