#pragma once

#include <memory>

#include "game/gameNavigation.h"
#include "level_engine/gameContext.h"
#include "runtime/core/handle.h"

namespace wz {

class Camera;
class ChapterMusic;
class Chamber;
class ParallaxLayers;
class ResetButton;
class Text;

// One play of one chapter, from the puzzle that the player last entered to a door of the final chamber. It builds the
// chain of levels with all that lies behind and in front of it, and runs it tick by tick from the moment it is made.
class GameScene : public Group, private SceneHooks {
 public:
  // All that it refers to outlives the scene.
  struct Def {
    Common& common;
    UserProfiles& profiles;
    const Levels& levels;
    GameNavigation& navigation;
    TrappedFlag& trapped;  // cleared as the game starts, and left as it ends
    int chapter = 1;
    float leftCurtainW = 0;  // of the black strip that hides a notch
  };

  GameScene(Spawn spawn, const Def& def);
  ~GameScene() override;

  void playChapterMusic();
  // Ends the frame pass, and with it the camera's and the layers' following, for good.
  void stop() { frameListener_.cancel(); }

  // The character has fallen into the final chamber.
  void enterEndLevel();

  GameContext& game() const { return *game_; }
  const ResetButton& resetButton() const { return *resetButton_; }
  Camera& camera() const { return *camera_; }
  const Chamber& chamber() const { return *chamber_; }
  GameNavigation& navigation() const { return navigation_; }

 private:
  void buildChapter(const Def& def);
  void buildFront(float leftCurtainW);
  void gameOnEnterFrame();
  void stopRunawayCharacter();
  void setInfoText();

  ChamberHooks& createChamber(LevelGroup& lastLevel) override;
  void enterRunnerLevel() override;
  void enterPuzzleLevel(int puzzleNum) override;
  void animateResetBut() override;
  void setAllowDragon() override;
  void updateCamera(const CameraUpdate& update) override;
  void forceCagePosition() override;
  void holdCageOnLift(std::optional<float> shiftX) override;

  GameNavigation& navigation_;
  std::unique_ptr<GameContext> game_;
  std::unique_ptr<ParallaxLayers> layers_;
  std::unique_ptr<Camera> camera_;
  Ref<Chamber> chamber_;
  Ref<ChapterMusic> music_;
  Ref<ResetButton> resetButton_;
  Ref<Text> infoText_;
  Handle frameListener_;
};

}  // namespace wz
