#include "playtest/session.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "game/gameScene.h"
#include "navigation/navGame.h"
#include "runtime/audio/mixer.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/runtimeDef.h"
#include "runtime/scene/scenes.h"

namespace wz {
namespace {

Runtime& withDebugLog(Runtime& runtime) {
  runtime.log().setDebugEnabled(true);
  return runtime;
}

}  // namespace

void solveUpTo(Profile& profile, const Levels& levels, PuzzleID target) {
  for (int chapter = 1; chapter <= std::min(target.chapter, kNumChapters); ++chapter) {
    const int total = levels.getTotalPuzzles(profile.gameDifficulty(), chapter);
    const int wanted = chapter < target.chapter ? total : target.level - 1;
    for (int puzzle = profile.puzzlesSolvedInChapter(chapter) + 1; puzzle <= wanted; ++puzzle) {
      profile.setPuzzleProgress({chapter, puzzle});
    }
  }
}

// The tools lie beside the resource folder, the tests one folder down.
Folders buildFolders() {
  Folders folders = desktopFolders("wuzzlets");
  const std::filesystem::path resources = folders.resources;
  if (!exists(resources)) folders.resources = resources.parent_path().parent_path() / resources.filename();
  return folders;
}

Session::Session(SessionDef def)
    : def_(std::move(def)),
      scratch_(buildFolders()),
      runtime_(runtimeDef()),
      app_(withDebugLog(runtime_)),
      hand_(runtime_, [this] { step(); }) {
  app_.common().settings.hosts = def_.hosts;
  if (def_.game) {
    startInGame(*def_.game);
  } else if (def_.withoutScene) {
    app_.navigation().startWithoutScene();
  } else {
    app_.start();
  }
}

Session::~Session() { quit(); }

RuntimeDef Session::runtimeDef() {
  Folders folders = buildFolders();
  folders.documents = def_.dataFolder ? *def_.dataFolder : scratch_.path("documents", Folder::temporary);
  const auto keep = [this](std::string_view line) {
    log_.emplace_back(line);
    if (def_.echoLog) std::fprintf(stderr, "%s\n", log_.back().c_str());
  };
  return {.window = def_.window,
          .monitor = def_.window,
          .seed = def_.seed,
          .logSink = keep,
          .folders = folders,
          .device = {.locale = parseLocale(def_.locale),
                     .openInBrowser = [this](const std::string& address) { openedLinks_.push_back(address); },
                     .trustedCertificates = def_.trustedCertificates},
          .date = def_.date};
}

void Session::startInGame(const GameStart& start) {
  if (start.chapter < 1 || start.chapter > kNumChapters) {
    throw std::invalid_argument(fmt::format("there is no chapter {}", start.chapter));
  }
  if (start.chain) app_.levels().replaceChain(start.difficulty, start.chapter, *start.chain);
  app_.navigation().startWithoutScene();

  Profile& profile = app_.profiles().active();
  profile.setGameDifficulty(start.difficulty);
  const PuzzleID lastPlayed = profile.puzzleLastPlayed();
  const PuzzleID target{start.chapter,
                        start.puzzle.value_or(lastPlayed.chapter == start.chapter ? lastPlayed.level : 1)};
  const int total = app_.levels().getTotalPuzzles(start.difficulty, start.chapter);
  if (target.level < 1 || target.level > std::max(total, 1)) {
    throw std::invalid_argument(fmt::format("chapter {} has no puzzle {}", target.chapter, target.level));
  }
  solveUpTo(profile, app_.levels(), target);
  profile.setPuzzleLastPlayed(target);

  app_.navigation().onLoadGame(start.chapter);
  while (runtime_.scenes().isChanging()) step();
}

GameScene* Session::game() {
  const auto* screen = dynamic_cast<const NavGame*>(app_.navigation().currentScene());
  return screen ? &screen->gameScene() : nullptr;
}

void Session::step() {
  if (!exited_) {
    const auto start = std::chrono::steady_clock::now();
    runtime_.tick();
    if (def_.onTick) def_.onTick(std::chrono::steady_clock::now() - start);
    watchRims();
  }
  if (runtime_.exitRequested()) quit();
}

void Session::watchRims() {
  GameScene* scene = game();
  if (!scene || runtime_.scenes().isChanging()) return rimWatch_.forget();
  const std::optional<std::string> hang = rimWatch_.look(scene->game(), runtime_.now());
  if (!hang) return;

  const std::filesystem::path folder =
      def_.faultPictures.value_or(std::filesystem::canonical("/proc/self/exe").parent_path() / "failures");
  const std::filesystem::path picture =
      folder / fmt::format("hang-seed{}-{}ms-{}.png", def_.seed, runtime_.now().count(), ++hangsPictured_);
  std::string seen;
  try {
    std::filesystem::create_directories(folder);
    shot(picture.string());
    seen = "see " + picture.string();
  } catch (const std::exception& error) {
    seen = fmt::format("no picture: {}", error.what());
  }
  runtime_.log().print("ERROR: {}; {}", *hang, seen);
}

void Session::quit() {
  if (!std::exchange(exited_, true)) runtime_.sendSystemEvent(SystemEvent::exit);
}

OffscreenRenderer& Session::renderer() {
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>(def_.window);
  return *renderer_;
}

void Session::shot(const std::string& file) {
  if (!savePng(renderer().screenshot(runtime_), file)) throw std::runtime_error("cannot write " + file);
}

std::vector<std::string> Session::errors() const {
  std::vector<std::string> errors = Log::errorsIn(log_);
  for (const std::string& missing : missingTextsAndSounds()) errors.push_back(missing);
  return errors;
}

std::vector<std::string> Session::missingTextsAndSounds() const {
  std::vector<std::string> missing;
  for (const std::string& key : app_.common().language.missingKeys()) {
    missing.push_back(fmt::format("the text {} was asked for and does not exist", key));
  }
  for (const std::string& file : runtime_.mixer().missingFiles()) {
    missing.push_back(fmt::format("the sound {} was asked for and does not exist", file));
  }
  return missing;
}

}  // namespace wz
