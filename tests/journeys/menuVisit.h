#pragma once

#include <gmock/gmock.h>

#include "playtest/session.h"
#include "runtime/scene/scenes.h"
#include "support/runtime/probes.h"
#include "support/runtime/scratchFolder.h"

namespace wz {

// A visit to one menu screen from an empty data folder, which is kept when the game is closed and started again.
template <class Screen, SceneId kId>
class MenuVisit : public testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { expectNoFaults(); }

  // Closes the window, and starts again.
  void restart() {
    expectNoFaults();
    session_.reset();
    start();
  }

  Session& session() { return *session_; }
  Hand& hand() { return session_->hand(); }
  Navigation& navigation() { return session_->app().navigation(); }
  UserProfiles& profiles() { return session_->app().profiles(); }
  Profile& player() { return profiles().active(); }
  Screen& screen() { return dynamic_cast<Screen&>(*navigation().currentScene()); }

  // Each waits for what it starts to be over.
  void tap(Vec2 position, Ms pause = 1100ms) {
    hand().tap(position);
    hand().wait(pause);
  }
  void tap(const DisplayObject& obj, Ms pause = 1100ms) { tap(obj.localToContent(), pause); }
  void escape() {
    hand().key(Key::back);
    hand().wait(1100ms);
  }

  bool isOn(SceneId id) {
    const NavScene* scene = navigation().currentScene();
    return scene && scene->id() == id && !session_->runtime().scenes().isChanging();
  }
  bool arrivesOn(SceneId id) {
    return hand().waitUntil([&] { return isOn(id); }, 10000ms);
  }

  void enterFromHome() {
    kId == SceneId::settings ? navigation().onGoToSettings() : navigation().onGoToCharacters();
    ASSERT_TRUE(arrivesOn(kId));
    hand().wait(2100ms);
  }

 private:
  void start() {
    session_.emplace(SessionDef{.dataFolder = folder_.path()});
    hand().wait(1000ms);
    enterFromHome();
  }
  void expectNoFaults() {
    EXPECT_THAT(session_->errors(), testing::IsEmpty());
    EXPECT_THAT(session_->runtime().mixer().missingFiles(), testing::IsEmpty());
  }

  ScratchFolder folder_;
  std::optional<Session> session_;
};

}  // namespace wz
