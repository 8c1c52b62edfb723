/*
 * Searches for a good puzzle by changing a layout at random and judging the result. A change may
 * make things worse by an amount that shrinks as the steps go on, while the best proposal so far
 * is kept apart.
 */
#include "puzzles/explore/explorer.h"

#include <cmath>
#include <limits>

namespace wz::puzzles {
namespace {

// How much worse a layout may be and still be taken, at the start and at the end.
constexpr float kFirstTemperature = 4;
constexpr float kLastTemperature = 0.35f;
constexpr int kPlacingTries = 100000;

}  // namespace

// Simulated annealing.
std::optional<Proposal> explore(const Sketch& sketch, std::uint64_t seed, int steps) {
  Random random(seed);
  Layout layout(sketch, random);
  for (int tries = 0; !layout.board(); ++tries) {
    if (tries == kPlacingTries) return std::nullopt;
    layout = Layout(sketch, random);
  }
  if (!layout.board()->fits()) return std::nullopt;

  Proposal current{layout, judge(sketch, *layout.board(), std::numeric_limits<float>::max())};
  Proposal best = current;
  for (int step = 0; step < steps; ++step) {
    layout = current.layout;
    layout.mutate(random);
    const std::optional<Board> board = layout.board();
    const Spots changed = layout.differenceFrom(current.layout);
    if (!board || changed == 0) continue;

    const float temperature =
        kFirstTemperature * std::pow(kLastTemperature / kFirstTemperature, static_cast<float>(step) / steps);
    // The allowance is drawn before judging, so that judge can stop early. At temperature 4, a
    // fraction of 0.5 lets the cost rise by about 2.8.
    const float limit = current.verdict.cost() - temperature * std::log(1 - random.fraction());
    // Masonry out of play cannot alter the play's cost, so only the looks are judged anew.
    Verdict verdict =
        changed & current.verdict.inPlay ? judge(sketch, *board, limit) : judgeLooksAgain(current.verdict, *board);
    if (verdict.cost() > limit) continue;
    current = {layout, std::move(verdict)};
    if (current.verdict.cost() < best.verdict.cost()) best = current;
  }
  return best;
}

}  // namespace wz::puzzles
