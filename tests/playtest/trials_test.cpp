#include "playtest/solve/trials.h"

#include <gmock/gmock.h>

namespace wz {
namespace {

using testing::HasSubstr;
using testing::Optional;

// A puzzle that its solution crosses, but that has no gate to leave by.
constexpr const char* kGatelessChain = R"(bare
1 puzzle
.........
.........
.........
.........
@........
########.
#########
> drag character to 7
2 runner bottom
@........
#########
)";

TEST(Trials, AChainWithoutAGateFailsEveryTrial) {
  for (const Trial trial : {Trial::wholeChain, Trial::resume, Trial::afterReset}) {
    SCOPED_TRACE(static_cast<int>(trial));
    const TrialDef def{.session = {.game = GameStart{.puzzle = 1, .chain = kGatelessChain}}, .trial = trial};
    EXPECT_THAT(runTrial(def), Optional(HasSubstr("no gate")));
  }
}

}  // namespace
}  // namespace wz
