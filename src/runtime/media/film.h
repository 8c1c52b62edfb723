#pragma once

#include <memory>
#include <string>

#include "runtime/audio/soundOutput.h"
#include "runtime/core/time.h"
#include "runtime/render/pixels.h"

namespace wz {

// An MP4 file in memory. Its sound is decoded as it is opened, its pictures only when they are asked for. Any thread
// may use it, one at a time.
class Film {
 public:
  // Null for anything but a film whose first picture can be shown. Slow: it loads FFmpeg.
  static std::shared_ptr<Film> open(std::string file);
  virtual ~Film() = default;

  virtual PixelSize size() const = 0;
  virtual Ms length() const = 0;
  // Empty for a silent film.
  virtual const PcmSamples& sound() const = 0;
  // Quick while the times rise. Past the end, or past damage, the last good picture stays.
  virtual Pixels pictureAt(Ms time, PixelSize size) = 0;
};

}  // namespace wz
