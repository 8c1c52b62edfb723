#pragma once

#include <string>

#include "runtime/core/time.h"

namespace wz {

inline constexpr Ms kSilentMp3Frame = 24ms;

// The bytes of an MP3 that is silent for `length`, rounded down to whole frames; at least two of them.
inline std::string silentMp3(Ms length) {
  std::string frame = "\xFF\xFB\x14\xC0";  // layer III, 32 kbit/s, 48 kHz, mono
  frame.resize(96);
  std::string bytes;
  for (auto count = length / kSilentMp3Frame; count > 0; --count) bytes += frame;
  return bytes;
}

}  // namespace wz
