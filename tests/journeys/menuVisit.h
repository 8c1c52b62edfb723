#pragma once

#include <gmock/gmock.h>

#include "menus.h"
#include "navigation/navHome/navHome.h"
#include "support/runtime/probes.h"
#include "support/runtime/scratchFolder.h"

namespace wz {

// A visit to the characters or the settings, by way of the home screen, from an empty data folder, which is kept when
// the game is closed and started again.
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
  Screen& screen() { return screenOf<Screen>(session()); }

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

  bool isOn(SceneId id) { return reaches(session(), id, 0ms); }
  bool arrivesOn(SceneId id) { return reaches(session(), id); }

 private:
  void start() {
    session_.emplace(SessionDef{.dataFolder = folder_.path()});
    ASSERT_TRUE(arrivesOn(SceneId::home));
    hand().wait(1500ms);
    const NavHome& home = screenOf<NavHome>(session());
    tap(kId == SceneId::settings ? home.settingsButton() : home.playButton());
    ASSERT_TRUE(arrivesOn(kId));
    hand().wait(2100ms);
  }
  void expectNoFaults() { EXPECT_THAT(session_->errors(), testing::IsEmpty()); }

  ScratchFolder folder_;
  std::optional<Session> session_;
};

}  // namespace wz
