#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "hand/hand.h"
#include "playtest/rimWatch.h"
#include "runtime/runtime.h"
#include "runtime/system/date.h"
#include "runtime/system/files.h"

namespace wz {

class GameScene;
class OffscreenRenderer;

// Straight into a game, past the splash and the menus. The player is given the progress that leads up to the puzzle.
struct GameStart {
  int chapter = 1;
  Difficulty difficulty = Difficulty::easy;
  std::optional<int> puzzle = {};         // by default where the player left this chapter, or else its beginning
  std::optional<std::string> chain = {};  // a text to play in place of the chapter's file
};

struct SessionDef {
  std::optional<std::string> dataFolder = {};  // the documents; by default an empty folder that goes with the session
  std::uint64_t seed = 1;
  Date date = {};
  std::string locale = "en-US";
  PixelSize window = {};               // the monitor is taken to be as large
  bool echoLog = false;                // copies the log to the standard error
  std::optional<GameStart> game = {};  // the session then begins with the game on screen and taking touches
  bool withoutScene = false;           // or with no screen at all: ask the navigation for one
  Hosts hosts = configuredHosts();
  std::string trustedCertificates = desktopDevice().trustedCertificates;
  std::function<void(std::chrono::nanoseconds)> onTick = {};  // told the wall time that each tick took
  // Where the picture of a piece that hangs on a rim goes; by default a folder "failures" beside the program.
  std::optional<std::filesystem::path> faultPictures = {};
};

// Records every puzzle before `target` as solved, in the player's own difficulty.
void solveUpTo(Profile& profile, const Levels& levels, PuzzleID target);
inline constexpr PuzzleID kPastLastPuzzle{kNumChapters + 1, 1};

// The desktop's folders, with the resources that were baked for this build.
Folders buildFolders();

// One run of the real game without a window or sound: the release settings, with the debug log on. It is played
// through `hand()`, and draws nothing unless asked. A piece that hangs on a rim is an error line in its log, with a
// picture of it.
class Session {
 public:
  explicit Session(SessionDef def = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  Runtime& runtime() { return runtime_; }
  App& app() { return app_; }
  // The game that is on screen or coming; null on every other screen.
  GameScene* game();
  // Taps, drags, holds and waits. Time stands still once the game has exited.
  Hand& hand() { return hand_; }

  // Closes the game as closing its window would. Harmless when repeated.
  void quit();
  bool hasExited() const { return exited_; }

  // Made on first use.
  OffscreenRenderer& renderer();
  // Saves a picture of the window as a PNG file; throws when it cannot.
  void shot(const std::string& file);

  const std::vector<std::string>& log() const { return log_; }
  // The links that the game would have opened in the browser.
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }
  // The lines of the log that report a fault, then missingTextsAndSounds().
  std::vector<std::string> errors() const;
  // Each text and each sound that the game asked for and could not find, in words.
  std::vector<std::string> missingTextsAndSounds() const;

 private:
  RuntimeDef runtimeDef();
  void startInGame(const GameStart& start);
  void step();
  void watchRims();

  SessionDef def_;
  Files scratch_;
  std::vector<std::string> log_;
  std::vector<std::string> openedLinks_;
  Runtime runtime_;
  App app_;
  Hand hand_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  RimWatch rimWatch_;
  int hangsPictured_ = 0;
  bool exited_ = false;
};

}  // namespace wz
