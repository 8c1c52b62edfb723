#pragma once

#include "game/gameNavigation.h"
#include "navigation/navScene.h"

namespace wz {

class GameScene;
struct TrappedFlag;

// The screen that holds a game, and leads on from it when the chapter is finished.
class NavGame : public NavScene, private GameNavigation {
 public:
  NavGame(Spawn spawn, const SceneSetup& setup, TrappedFlag& trapped);

  GameScene& gameScene() const { return gameScene_; }

 private:
  void onDidShow() override;
  void onWillHide() override;

  void playMainSongInChamber() override;
  void retireBackButton() override;
  void finishChapter(ChapterExit exit) override;
  void leaveBy(ChapterExit exit);

  int chapter_;
  GameScene& gameScene_;
};

}  // namespace wz
