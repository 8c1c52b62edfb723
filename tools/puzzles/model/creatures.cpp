#include "puzzles/model/light.h"
#include "puzzles/model/world.h"

namespace wz::puzzles {
namespace {

// With fewer rays the ghost only grows dizzy; with not many more, the mirror must be placed with care.
constexpr int kRaysToBanish = 7;
constexpr int kRaysToBeSure = 12;

}  // namespace

// A crocodile hears a harp that comes to the cell beside the one above it; one that stands there from the start, or
// after a reset, stays silent until it has been taken away and brought back.
bool World::lullCrocs() {
  if ((neighbours(barriers_) & occupied_ & harpsArrived_) == 0) return false;
  for (int i = 0; i < std::ssize(board().crocs); ++i) {
    const Spot barrier = above(board().crocs[i]);
    if (!has(barriers_, barrier)) continue;
    for (const Dir dir : {Dir::left, Dir::right}) {
      if (!has(harpsArrived_, beside(barrier, dir))) continue;
      const auto piece = pieceAt(beside(barrier, dir));
      if (!piece || kindOf(*piece) != PieceKind::harp) continue;
      state_.sleepingCrocs |= 1 << i;
      note(Event::lull);
      survey();
      return true;
    }
  }
  return false;
}

bool World::banishGhost() {
  if (board().ghost == kNowhere || state_.ghostGone || (rules_->sunlit & occupied_) == 0) return false;
  std::array<Mirror, kMaxPieces> mirrors;
  std::size_t numMirrors = 0;
  Spots carts = 0;
  std::uint64_t arrangement = 0;
  for (int piece = 0; piece < numPieces(); ++piece) {
    if (kindOf(piece) != PieceKind::mirror) continue;
    mirrors[numMirrors++] = {state_.pieces[piece], board().pieces[piece].tiltDeg};
    carts |= only(state_.pieces[piece]);
    arrangement = arrangement * kNumSpots + state_.pieces[piece];
  }
  if ((rules_->sunlit & carts) == 0) return false;

  const auto raysPast = [&](Spots movable) {
    const Spots opaque = board().masonry | rules_->axles | only(board().gate) | movable;
    return reflectedRays(*board().sun, opaque, std::span(mirrors).first(numMirrors), board().ghost);
  };
  const auto [aimed, isNew] = rules_->aimed.try_emplace(arrangement);
  if (isNew) aimed->second = raysPast(0) >= kRaysToBanish;
  const int rays = aimed->second ? raysPast(racks_ | ledges_ | (occupied_ & ~carts)) : 0;
  if (rays < kRaysToBanish) return false;
  if (rays < kRaysToBeSure) note(Event::faintLight);
  state_.ghostGone = true;
  note(Event::banish);
  return true;
}

}  // namespace wz::puzzles
