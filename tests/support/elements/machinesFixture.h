#pragma once

#include <gmock/gmock.h>

#include <string>

#include "elements/elementTable.h"
#include "foundation/sounds.h"
#include "runtime/audio/mixer.h"
#include "runtime/physics/body.h"
#include "runtime/physics/physics.h"
#include "support/level_engine/testGame.h"

namespace wz {

// A game with the real elements, which must end without a fault in its log.
class MachinesGame : public TestGame {
 public:
  explicit MachinesGame(const std::string& chain, Ms warmUp = 1000ms, int chapter = 1)
      : TestGame({.chain = chain, .elements = elementTable(), .chapter = chapter}, warmUp) {}
  explicit MachinesGame(const TestGameDef& def) : TestGame(def) {}
  ~MachinesGame() { EXPECT_THAT(errors(), testing::IsEmpty()); }

  Vec2 centreOf(int row, int column) { return level().cellToXY({row, column, level().activeLevelNum}); }

  // How long it takes until `done`; a minute when that never comes.
  Ms timeUntil(const std::function<bool()>& done) {
    const Ms start = runtime.now();
    hand.waitUntil(done, 60'000ms);
    return runtime.now() - start;
  }
};

// After the end of a game.
inline void expectNothingLeft(TestGame& game) {
  EXPECT_EQ(game.runtime.physics().numBodies(), 0);
  for (int second = 0; second < 8; ++second) {
    EXPECT_EQ(game.runtime.mixer().freeChannels(), Mixer::kNumChannels);
    game.hand.wait(1000ms);
  }
}

// A time that is right to within the ticks that its steps are rounded to.
inline auto isAbout(Ms time, Ms slack = 35ms) {
  return testing::AllOf(testing::Ge(time - slack), testing::Le(time + slack));
}

inline void PrintTo(const Block& block, std::ostream* out) {
  *out << toString(block.myName) << " in " << block.cell.row << "," << block.cell.column;
}

MATCHER_P2(isInCell, row, column, "") { return arg.cell.row == row && arg.cell.column == column; }

}  // namespace wz
