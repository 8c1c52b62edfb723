#pragma once

#include <span>
#include <string>
#include <vector>

#include "level_engine/elementModule.h"
#include "level_engine/levelCharacter.h"

// Plain pieces with the real ones' bodies and none of their looks. Each notes what it is told in `StandInNotes`.
namespace wz {

// Lines such as "ghost: objOneColumnClose chest" or "chest: hit medium": `game.moduleState<StandInNotes>()`.
struct StandInNotes {
  std::vector<std::string> lines;
};

// A module for every kind of element, and a dragon.
std::span<const ElementModule> standInModules();
DragonBlock& createStandInDragon(Group& parent, const CreateBlockArgs& args, const DragonData& dragonData);

// It can be dragged, picks things up, passes gates and boards lifts. Its face only remembers what was asked of it.
class StandInCharacter : public LevelCharacter {
 public:
  StandInCharacter(Spawn spawn, GameContext& game);

  bool isAnimating = false;
  std::vector<Feeling> feelings;
  std::vector<Mood> moods;
  std::vector<GazeRequest> gazes;
  std::vector<CellChange> cellChanges;
  bool isFalling = false;

  bool animating() const override { return isAnimating; }
  void be(Feeling feeling, const FeelingOptions&) override { feelings.push_back(feeling); }
  void beInMood(Mood mood, const FeelingOptions&) override { moods.push_back(mood); }
  void followObj(const GazeRequest& request) override { gazes.push_back(request); }
  void unfollowObj() override { objToFollow = {}; }
  void switchToRound() override;
  void hitByObject(MovableBlock& block, Axis axis) override;
  void isFallingFunc(bool falling) override { isFalling = falling; }
  void enterPotionFume(bool fromBreak) override;
  void offLift() override;
  void enterGate() override;

  void collision(const CollisionEvent& event) override;
  void func_cellChanged(const CellChange& change) override;
  void reset() override;

 private:
  void boardLift();
};

}  // namespace wz
