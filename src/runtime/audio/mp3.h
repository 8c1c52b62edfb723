#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/time.h"

namespace wz {

// Both functions leave out the silence that an encoder adds at either end, so that a sound loops without a gap.

// From the file's header, without decoding. Nothing for a missing file or one that is no MP3.
std::optional<Ms> mp3Length(const std::string& path);

struct StereoSamples {
  int framesPerSecond = 0;
  std::vector<std::int16_t> samples = {};  // left, right, left ...
};

// The whole file; no samples when it cannot be read. Safe on any thread.
StereoSamples decodeMp3(const std::string& path);

}  // namespace wz
