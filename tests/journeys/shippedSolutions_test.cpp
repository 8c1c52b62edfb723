/*
 * Plays the stored solutions of each chain that everyChain() lists, as a test of its own, and
 * expects runTrial() to report no failure.
 */
#include <gtest/gtest.h>

#include "playtest/solve/trials.h"
#include "support/progress/everyChain.h"

namespace wz {
namespace {

class ShippedSolutions : public testing::TestWithParam<ChainParam> {
 protected:
  static SessionDef startingAt(int puzzle) {
    return {.game = GameStart{std::get<0>(GetParam()), std::get<1>(GetParam()), puzzle}};
  }
};

TEST_P(ShippedSolutions, LeadFromTheEntranceOutThroughTheChamber) {
  EXPECT_EQ(runTrial({startingAt(1), Trial::wholeChain}), std::nullopt);
}

TEST_P(ShippedSolutions, WorkFromAResumeAndAfterAReset) {
  const auto [chapter, difficulty] = GetParam();
  // This session only counts the puzzles, and is gone before the first trial starts.
  const int puzzles = Session(startingAt(1)).app().levels().getTotalPuzzles(difficulty, chapter);
  for (int puzzle = 1; puzzle <= puzzles; ++puzzle) {
    // Each puzzle gets a new session that starts right at it.
    EXPECT_EQ(runTrial({startingAt(puzzle), Trial::resume}), std::nullopt);
    EXPECT_EQ(runTrial({startingAt(puzzle), Trial::afterReset}), std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(, ShippedSolutions, everyChain(), chainTestName);

}  // namespace
}  // namespace wz
