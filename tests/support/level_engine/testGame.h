#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_engine/activeLevel.h"
#include "level_engine/gameContext.h"
#include "levels/levels.h"
#include "profiles/userProfiles.h"
#include "support/foundation/testCommon.h"
#include "support/level_engine/standIns.h"

namespace wz {

struct TestGameDef {
  // Levels as docs/levels.md describes them, `bare` unless they say otherwise.
  std::string chain{};
  // The real elements, `elementTable()`. Kinds that it lacks are played by stand-ins.
  ElementTable elements{};
  // Makes the real character in that group, in place of a `StandInCharacter`.
  std::function<void(Group& parent, GameContext& game)> createCharacter{};
  // Runs before the levels are built: the place to put sweets and bugs into the profile.
  std::function<void(Profile& profile)> prepareProfile{};

  // Different rules hold in a chain's last level, so a small one is added, well out of the way.
  bool addChamber = true;
  int chapter = 1;
  int startLevel = 1;
  Difficulty difficulty = Difficulty::easy;
  bool dragonAllowed = true;
  Build build = Build::release;
  std::uint64_t seed = 1;
};

// A running game with real physics and touches, under a plain scene whose camera jumps to each level as it becomes
// active. A second has passed by the time it is made, so that the pieces lie still and the guards after a reset are
// over.
//
//   TestGame game({.chain = "runner\n@C...\n###.#\n#####", .elements = elementTable()});
//   game.dragToColumn(game.block(BlockName::chest), 4);
//   EXPECT_EQ(game.block(BlockName::chest).cell, (Cell{2, 4, 1}));
class TestGame : public TestCommon, private SceneHooks, private ChamberHooks {
 public:
  explicit TestGame(const TestGameDef& def, Ms warmUp = 1000ms);
  ~TestGame();

  GameContext& context() { return *context_; }
  CommonLevel& level() { return context_->commonLevel(); }
  LevelCharacter& character() { return context_->charGr(); }
  StandInCharacter& standIn() { return dynamic_cast<StandInCharacter&>(character()); }
  Profile& profile() { return profiles.active(); }

  // The nth block of that name in the active level, in reading order from 1. Throws when there is none.
  template <class T = Block>
  T& block(BlockName name, int nth = 1) {
    return dynamic_cast<T&>(*level().getAllBlocksWithTargetName(name).at(nth - 1));
  }

  // Where a cell of the active level is on the screen.
  Vec2 pointAt(int row, int column);

  // Pulls a piece sideways with a finger, holds it there for a moment, lets go and waits for everything to lie still.
  void dragToColumn(Block& piece, int column, Ms timePerCell = 300ms);
  void tap(const DisplayObject& object) { hand.tap(object.localToContent()); }
  // Until no movable block of the active level moves. False when that takes more than `limit`.
  bool settle(Ms limit = 10'000ms);
  // As the reset button does; the pieces are back on their start cells when it returns.
  void reset();
  // Ends the game as the scene does, leaving the runtime to be examined.
  void endGame() { context_.reset(); }

  // What the stand-ins, the scene ("scene: enterPuzzleLevel 1") and the chamber ("chamber: init") were told.
  std::vector<std::string>& notes() { return context_->moduleState<StandInNotes>().lines; }
  int timesNoted(std::string_view line);

  Levels levels{runtime.files(), runtime.log()};
  UserProfiles profiles{runtime.files(), {common.settings, levels, runtime.random(), runtime.log()}};
  TrappedFlag trapped;      // outlives the game, as the app's does
  int automaticResets = 0;  // times that the frame pass has lost a block

 private:
  void loadProgress(const TestGameDef& def);
  void frameActiveLevel();
  void onFrame();

  ChamberHooks& createChamber(LevelGroup&) override { return *this; }
  void enterRunnerLevel() override { notes().emplace_back("scene: enterRunnerLevel"); }
  void enterPuzzleLevel(int puzzleNum) override {
    notes().push_back("scene: enterPuzzleLevel " + std::to_string(puzzleNum));
  }
  void animateResetBut() override { notes().emplace_back("scene: animateResetBut"); }
  void setAllowDragon() override { notes().emplace_back("scene: setAllowDragon"); }
  void updateCamera(const CameraUpdate& update) override;
  void forceCagePosition() override {}
  void holdCageOnLift(std::optional<float>) override {}

  void init() override { notes().emplace_back("chamber: init"); }
  void onEnter() override { notes().emplace_back("chamber: onEnter"); }
  void charTouchedGround() override { notes().emplace_back("chamber: charTouchedGround"); }
  void charEnteredExit(Side side) override {
    notes().push_back("chamber: charEnteredExit " + std::string(toString(side)));
  }
  void onSweetsEaten() override { notes().emplace_back("chamber: onSweetsEaten"); }
  void onAllGiftsTaken() override { notes().emplace_back("chamber: onAllGiftsTaken"); }

  std::vector<ElementModule> modules_;
  ElementTable elements_;
  std::unique_ptr<GameContext> context_;
};

}  // namespace wz
