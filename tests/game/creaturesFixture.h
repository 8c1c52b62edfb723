#pragma once

#include "characters/character.h"
#include "support/elements/machinesFixture.h"
#include "support/level_engine/puzzles.h"
#include "support/runtime/probes.h"

namespace wz {

// One puzzle with the real elements and the real character, its sun beam already faded in. The gate that a puzzle must
// have is walled into a corner.
class CreaturesGame : public MachinesGame {
 public:
  explicit CreaturesGame(const std::string& chain, std::uint64_t seed = 1)
      : MachinesGame(TestGameDef{.chain = chain + "\nat 7,9 G",
                                 .elements = elementTable(),
                                 .createCharacter = [](Group&, GameContext& game) { createCharacter(game); },
                                 .seed = seed}) {
    if (levelGr().beamsGr) levelGr().beamsGr->setAlpha(1);
  }
  ~CreaturesGame() { EXPECT_THAT(runtime.mixer().missingFiles(), IsEmpty()); }

  LevelGroup& levelGr() { return context().levelGr(1); }

  // Puts a finger on the piece and moves it to that column at once. The piece follows as time passes.
  void pull(Block& piece, int column) {
    letGo();
    hand.press(piece.localToContent());
    finger_ = {pointAt(1, column).x, piece.localToContent().y};
    hand.moveTo(finger_);
  }
  void letGo() { hand.lift(finger_); }

  int raysOnGhost() {
    const auto& beam = context().activeLevel().ghostBeamInfo();
    return beam ? beam->raysTouchedGhostOnSingleFrame : 0;
  }

 private:
  Vec2 finger_;
};

}  // namespace wz
