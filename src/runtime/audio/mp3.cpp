/*
 * Reads MP3 files through mpg123 as 16-bit stereo at the file's own rate. Both public functions
 * start with `openMp3`, which sets the format and refuses a file without a positive length; one
 * then computes the duration and the other reads block by block to the end.
 */
#include "runtime/audio/mp3.h"

#include <mpg123.h>

#include <array>
#include <memory>

namespace wz {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

struct OpenFile {
  Decoder decoder;
  long framesPerSecond = 0;
  long numFrames = 0;
};

std::optional<OpenFile> openMp3(const std::string& path) {
  OpenFile file{Decoder(mpg123_new(nullptr, nullptr), mpg123_delete)};
  mpg123_handle* decoder = file.decoder.get();
  if (!decoder) return std::nullopt;
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
  // Clearing all formats and allowing one back makes the decoder turn mono into stereo too. The
  // rate 0 stands for any rate.
  mpg123_format_none(decoder);
  mpg123_format2(decoder, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open(decoder, path.c_str()) != MPG123_OK) return std::nullopt;
  if (mpg123_getformat(decoder, &file.framesPerSecond, nullptr, nullptr) != MPG123_OK) return std::nullopt;
  file.numFrames = mpg123_length(decoder);
  if (file.numFrames <= 0) return std::nullopt;
  return file;
}

}  // namespace

std::optional<Ms> mp3Length(const std::string& path) {
  const auto file = openMp3(path);
  if (!file) return std::nullopt;
  // Rounded up to whole milliseconds: 44101 frames at 44100 per second are 1000022 microseconds,
  // which gives 1001 ms.
  return std::chrono::ceil<Ms>(std::chrono::microseconds(file->numFrames * 1'000'000LL / file->framesPerSecond));
}

StereoSamples decodeMp3(const std::string& path) {
  const auto file = openMp3(path);
  if (!file) return {};
  StereoSamples sound{.framesPerSecond = static_cast<int>(file->framesPerSecond)};
  std::array<std::int16_t, 16384> block;
  for (int status = MPG123_OK; status == MPG123_OK;) {
    size_t numBytes = 0;
    status = mpg123_read(file->decoder.get(), block.data(), sizeof block, &numBytes);
    // The read that reports the end may still bring samples, so they are added before the status
    // is tested.
    sound.samples.insert(sound.samples.end(), block.data(), block.data() + numBytes / sizeof block[0]);
  }
  sound.samples.shrink_to_fit();
  return sound;
}

}  // namespace wz
