/*
 * Turns one source into finished sound files held in memory. The extension picks the path: recipes
 * may give many clips, a score gives one, named after its source. Both end in the encoder, which
 * writes raw samples to a temporary folder, runs ffmpeg once and reads the results back in the
 * order of the clips.
 */
#include "bake/sounds/sounds.h"

#include "bake/process.h"
#include "bake/sounds/orchestra.h"
#include "bake/sounds/recipes.h"

namespace wz::bake {
namespace {

std::string rawBytes(const Clip& clip) {
  Samples interleaved;
  // Channels alternate within each moment: left 0, right 0, left 1, right 1. The first channel
  // sets the length, so no other may be shorter.
  for (size_t i = 0; i < clip.channels.front().size(); ++i) {
    for (const Samples& channel : clip.channels) interleaved.push_back(channel[i]);
  }
  return {reinterpret_cast<const char*>(interleaved.data()), interleaved.size() * sizeof(float)};
}

// One ffmpeg for all the clips: starting it takes longer than encoding an effect. It writes to files because it goes
// back to fill in the header.
Outputs encode(const std::vector<Clip>& clips) {
  if (clips.empty()) return {};
  const TempFolder folder;
  std::vector<std::string> arguments{"ffmpeg", "-nostdin", "-loglevel", "error", "-filter_threads", "1"};
  const auto add = [&](std::initializer_list<std::string> more) { arguments.insert(arguments.end(), more); };
  const auto encodedPath = [&](size_t i) {
    // The extension tells ffmpeg the format and keeps "0.mp3" apart from its raw input "0".
    return (folder.path() / std::to_string(i)) += fs::path(clips[i].fileName).extension();
  };

  for (size_t i = 0; i < clips.size(); ++i) {
    const fs::path raw = folder.path() / std::to_string(i);
    writeFile(raw, rawBytes(clips[i]));
    add({"-f", "f32le", "-ar", std::to_string(kSampleRate), "-ac", std::to_string(clips[i].channels.size()), "-i",
         raw});
  }
  // Outputs follow only after all the inputs, since ffmpeg applies options to the next file named;
  // `-map` ties each output to its own input.
  for (size_t i = 0; i < clips.size(); ++i) {
    add({"-map", std::to_string(i)});
    if (clips[i].fileName.ends_with(".mp3")) {
      add({"-q:a", "3", "-id3v2_version", "0", encodedPath(i)});
    } else {
      add({"-bitexact", encodedPath(i)});
    }
  }
  run({.arguments = arguments});

  Outputs outputs;
  for (size_t i = 0; i < clips.size(); ++i) outputs.push_back({clips[i].fileName, readFile(encodedPath(i))});
  return outputs;
}

}  // namespace

bool isSoundSource(const fs::path& source) { return source.extension() == ".sounds" || source.extension() == ".score"; }

Outputs bakeSounds(const fs::path& source) {
  const std::string text = readFile(source);
  if (source.extension() == ".sounds") return encode(playRecipes(text));
  return encode({playScore(parseScore(text), source.stem().string() + ".mp3")});
}

}  // namespace wz::bake
