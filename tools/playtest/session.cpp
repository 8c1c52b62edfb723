#include "playtest/session.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "runtime/render/offscreenRenderer.h"
#include "runtime/runtimeDef.h"

namespace wz {
namespace {

// The tools lie beside the resource folder, the tests one folder down.
Folders buildFolders() {
  Folders folders = desktopFolders("wuzzlets");
  const std::filesystem::path resources = folders.resources;
  if (!exists(resources)) folders.resources = resources.parent_path().parent_path() / resources.filename();
  return folders;
}

Runtime& withDebugLog(Runtime& runtime) {
  runtime.log().setDebugEnabled(true);
  return runtime;
}

}  // namespace

Session::Session(SessionDef def)
    : def_(std::move(def)),
      scratch_(buildFolders()),
      runtime_(runtimeDef()),
      app_(withDebugLog(runtime_)),
      hand_(runtime_, [this] { step(); }) {}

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
          .device = {.locale = parseLocale(def_.locale)},
          .date = def_.date};
}

void Session::step() {
  if (!exited_) runtime_.tick();
  if (runtime_.exitRequested()) quit();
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

std::vector<std::string> Session::errors() const { return Log::errorsIn(log_); }

}  // namespace wz
