#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/time.h"

namespace wz {

// A sound file is an MP3 or, if it is named so, a 16-bit WAV. Both functions leave out the silence that an encoder adds
// at either end, so that a sound loops without a gap.

// An MP3's comes from its header, without decoding. Nothing for a missing or unreadable file.
std::optional<Ms> soundFileLength(const std::string& path);

struct StereoSamples {
  int framesPerSecond = 0;
  std::vector<std::int16_t> samples = {};  // left, right, left ...
};

// The whole file; no samples when it cannot be read. Safe on any thread.
StereoSamples decodeSoundFile(const std::string& path);

}  // namespace wz
