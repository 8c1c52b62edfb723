/*
 * Measures sound files and decodes them to interleaved 16-bit stereo. The end of the name alone
 * picks the way: a WAV is loaded whole through SDL, even when just its length is wanted, and
 * anything else is opened by mpg123. There the output format is fixed before the file is opened,
 * after which its length can be asked for or its samples read block by block.
 */
#include "runtime/audio/soundFile.h"

#include <SDL_audio.h>
#include <mpg123.h>

#include <array>
#include <memory>

namespace wz {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

// Owns the decoder, so that each early return of openMp3() frees it.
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
  // Clears the accepted formats, so that the next call leaves just 16-bit stereo, at whatever rate
  // the file has; a mono file then comes out as two channels too.
  mpg123_format_none(decoder);
  mpg123_format2(decoder, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open(decoder, path.c_str()) != MPG123_OK) return std::nullopt;
  if (mpg123_getformat(decoder, &file.framesPerSecond, nullptr, nullptr) != MPG123_OK) return std::nullopt;
  file.numFrames = mpg123_length(decoder);
  // mpg123 answers with a negative number when it cannot tell the length.
  if (file.numFrames <= 0) return std::nullopt;
  return file;
}

bool isWav(const std::string& path) { return path.ends_with(".wav"); }

StereoSamples readWav(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 numBytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &numBytes)) return {};
  StereoSamples sound{.framesPerSecond = format.freq};
  // Any other format leaves `samples` empty, which callers take for an unreadable file.
  if (format.format == AUDIO_S16SYS && format.channels <= 2) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    for (size_t i = 0; i < numBytes / sizeof *samples; ++i) {
      // A mono sample is added 2 / 1 = 2 times, a stereo one 2 / 2 = 1 time.
      sound.samples.insert(sound.samples.end(), 2 / format.channels, samples[i]);
    }
  }
  SDL_FreeWAV(bytes);
  return sound;
}

Ms lengthOf(long long numFrames, long framesPerSecond) {
  // Rounds up to the next millisecond: 44101 frames at 44100 a second are 1000022 microseconds,
  // which gives 1001 ms.
  return std::chrono::ceil<Ms>(std::chrono::microseconds(numFrames * 1'000'000 / framesPerSecond));
}

}  // namespace

std::optional<Ms> soundFileLength(const std::string& path) {
  if (isWav(path)) {
    const StereoSamples sound = readWav(path);
    // This also keeps the rate of 0 that a failed load leaves from becoming a divisor in
    // lengthOf().
    if (sound.samples.empty()) return std::nullopt;
    return lengthOf(std::ssize(sound.samples) / 2, sound.framesPerSecond);
  }
  const auto file = openMp3(path);
  if (!file) return std::nullopt;
  return lengthOf(file->numFrames, file->framesPerSecond);
}

StereoSamples decodeSoundFile(const std::string& path) {
  if (isWav(path)) return readWav(path);
  const auto file = openMp3(path);
  if (!file) return {};
  StereoSamples sound{.framesPerSecond = static_cast<int>(file->framesPerSecond)};
  std::array<std::int16_t, 16384> block;
  // The read that ends the loop, at the end of the file or at an error, may still have delivered
  // bytes, so they are added before the status is tested.
  for (int status = MPG123_OK; status == MPG123_OK;) {
    size_t numBytes = 0;
    status = mpg123_read(file->decoder.get(), block.data(), sizeof block, &numBytes);
    sound.samples.insert(sound.samples.end(), block.data(), block.data() + numBytes / sizeof block[0]);
  }
  sound.samples.shrink_to_fit();
  return sound;
}

}  // namespace wz
