/*
 * Reads the command line, then prints the help or the version, or runs the game. All options are
 * read before anything is opened, so a bad word ends the program without a window or a lock.
 * Failures travel as exceptions up to `main`, which prints them as one line on stderr and returns
 * a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <stdexcept>

#include "app/app.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/soundOutput.h"
#include "runtime/runtime.h"
#include "runtime/runtimeDef.h"
#include "runtime/system/files.h"
#include "runtime/system/parse.h"
#include "runtime/window/mainLoop.h"
#include "runtime/window/window.h"

namespace wz {
namespace {

constexpr const char* kProgram = "wuzzlets";
constexpr const char* kTitle = "Wuzzlets: Gloamhold";
// The desktop entry shows the same picture.
constexpr const char* kIcon = "moreApps/gloamhold_icon.png";
constexpr const char* kHelp = R"(usage: wuzzlets [OPTION]...

  --fullscreen    fill the screen
  --window WxH    open a window of that size, such as 1024x768
  --help          show this text
  --version       show the version
)";

struct Options {
  WindowDef window{.title = kTitle};
  bool help = false;
  bool version = false;
};

// Options add up, and a repeated one keeps its last value: of two `--window` sizes the second
// counts. The first word that is not understood ends the reading with an exception.
Options readOptions(std::span<char*> words) {
  Options options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "--fullscreen") {
      options.window.fullscreen = true;
    } else if (word == "--window") {
      // `++i` steps onto the size, so that the loop does not take it for an option. When
      // `--window` is the last word, an empty text is parsed rather than a word past the end.
      options.window.size = parseWindowSize(++i < words.size() ? words[i] : "");
      if (!options.window.size) {
        throw std::invalid_argument(fmt::format("--window needs a size such as 1024x768, each side from {} to {}",
                                                kSmallestWindowSide, kLargestWindowSide));
      }
    } else if (word == "--help") {
      options.help = true;
    } else if (word == "--version") {
      options.version = true;
    } else {
      throw std::invalid_argument(fmt::format("unknown option {} (try --help)", word));
    }
  }
  return options;
}

// Takes its own copy of the definition, since the icon's path is known only once the folders are.
void play(WindowDef windowDef) {
  const Folders folders = desktopFolders(kProgram);
  if (!std::filesystem::is_directory(folders.resources)) {
    throw std::runtime_error(fmt::format("the resource folder {} is missing", folders.resources));
  }
  // A second game would write its own copy of the players over what the first one saves: a double click opens one.
  const auto documentsLock = std::make_shared<const FolderLock>(folders.documents);
  if (documentsLock->state() == FolderLock::State::heldElsewhere) {
    throw std::runtime_error(fmt::format("the game is already running with the data folder {}", folders.documents));
  }

  windowDef.icon = folders.resources + "/" + kIcon;
  Window window(windowDef);
  // Made after the window, whose sizes it needs, and therefore destroyed before it; `app` in turn
  // goes before the runtime that it uses.
  Runtime runtime({.window = window.sizeInPixels(),
                   .monitor = window.monitorInPixels(),
                   .seed = std::random_device()(),
                   .folders = folders,
                   .documentsLock = documentsLock,
                   .device = desktopDevice(),
                   .date = localDate(),
                   .timeInSeconds = timeInSeconds()});
  runtime.mixer().attach(openSoundDevice());
  App app(runtime, configuredBuild());
  app.start();
  runMainLoop(window, runtime);
}

}  // namespace
}  // namespace wz

int main(int argc, char** argv) {
  try {
    const wz::Options options = wz::readOptions({argv + 1, argv + argc});
    // With both `--help` and `--version` only the help is printed.
    if (options.help) {
      std::fputs(wz::kHelp, stdout);
    } else if (options.version) {
      std::printf("%s %s\n", wz::kTitle, WUZZLETS_VERSION);
    } else {
      wz::play(options.window);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", wz::kProgram, error.what());
    return EXIT_FAILURE;
  }
}
