/*
 * Plays out a move on sets of cells, one bit for each cell. A drag shoves a piece together with
 * those ahead and on top, lets everything settle and then tells whether the finger still holds the
 * piece; finish runs the rest until nothing changes. survey derives the sets from the state, and
 * place and takeOutOfPlay keep occupied_ in step with it as pieces move. Events gather in the
 * world itself, but the traces belong to the caller and are shared by the worlds that are given
 * them.
 */
#include "puzzles/model/world.h"

#include "puzzles/model/light.h"

namespace wz::puzzles {

Rules::Rules(const Board& board) : board(board), bridges(board.bridges()) {
  for (const Axle& axle : board.axles) axles |= only(axle.spot);
  // Crocodiles are solid whether awake or asleep; the cell above one is closed only while it
  // wakes, which survey works out for each state.
  fixtures = board.masonry | only(board.lever);
  for (Spot croc : board.crocs) fixtures |= only(croc);
  if (board.sun) sunlit = directSunlight(*board.sun, board.masonry | axles);
}

World::World(const Rules& rules, const State& state, Traces& traces) : rules_(&rules), traces_(&traces), state_(state) {
  survey();
}

World World::atStart(const Rules& rules, Traces& traces) {
  State state;
  for (std::size_t i = 0; i < rules.board.pieces.size(); ++i) state.pieces[i] = rules.board.pieces[i].start;
  for (std::size_t i = 0; i < rules.board.racks.size(); ++i) state.racks[i] = rules.board.racks[i].start;
  World world(rules, state, traces);
  // Placing each piece where it already stands sets off what its cell does, such as seating a gear
  // on an axle, and records the cell as visited.
  for (int piece = 0; piece < world.numPieces(); ++piece) world.place(piece, state.pieces[piece]);
  world.finish();
  return world;
}

void World::survey() {
  occupied_ = racks_ = seated_ = barriers_ = 0;
  for (int piece = 0; piece < numPieces(); ++piece) {
    if (state_.inPlay(piece)) {
      occupied_ |= only(state_.pieces[piece]);
    } else if (kindOf(piece) == PieceKind::gear) {
      // A gear out of play still has its axle's cell in the state. Broken potions enter neither
      // set, so pieces can move into their cells.
      seated_ |= only(state_.pieces[piece]);
    }
  }
  for (std::size_t i = 0; i < board().racks.size(); ++i) racks_ |= board().racks[i].cellsAt(state_.racks[i]);
  traces_->racks |= racks_;
  for (std::size_t i = 0; i < board().crocs.size(); ++i) {
    if ((state_.sleepingCrocs >> i & 1) == 0) barriers_ |= only(above(board().crocs[i]));
  }
  ledges_ = board().planks | (state_.leverFlipped ? board().openHatches : board().closedHatches);
  for (std::size_t i = 0; i < rules_->bridges.size(); ++i) {
    // A broken bridge loses its planks except for those in the edge columns.
    if (state_.brokenBridges >> i & 1) ledges_ &= ~rules_->bridges[i] | kLeftEdge | kRightEdge;
  }
}

std::optional<int> World::pieceAt(Spot spot) const {
  if (!has(occupied_, spot)) return std::nullopt;
  unsigned there = 0;
  for (int piece = 0; piece < kMaxPieces; ++piece) there |= unsigned{state_.pieces[piece] == spot} << piece;
  // A broken potion can share the cell of a piece in play, so those out of play are masked off. If
  // pieces 1 and 3 are there and 1 is broken, 1010 becomes 1000 and the answer is 3. The test of
  // occupied_ above ensures that a bit is left.
  return std::countr_zero(there & ~state_.outOfPlay);
}

Spots World::wallsFor(int piece) const {
  const Spots walls = rules_->fixtures | racks_ | barriers_;
  if (piece == kCharacter) {
    return walls | rules_->axles | (state_.hasKey ? 0 : only(board().gate)) |
           (state_.ghostGone ? 0 : only(board().ghost));
  }
  // A gear may enter a free axle, where place seats it, but not one that is taken. Other pieces
  // stop at every axle.
  return walls | only(board().gate) | (kindOf(piece) == PieceKind::gear ? seated_ : rules_->axles);
}

World::Step World::drag(int piece, Dir dir) {
  const Spot from = state_.pieces[piece];
  const State before = state_;
  if (!shove(piece, dir, Mover::finger)) return Step::blocked;
  if (piece == kCharacter) state_.characterDragged = 1;
  settle();
  // The whole masks are compared, so the finger also lets go when some other piece is seated,
  // broken or lifted by the move.
  const bool held = state_.pieces[piece] == beside(from, dir) && state_.outOfPlay == before.outOfPlay &&
                    state_.floating == before.floating && !state_.won && !lost_;
  if (!held) return Step::letGo;
  noteFooting(piece);
  return Step::moved;
}

// Moves a piece one cell, with those ahead of it and those on top of it. Nothing moves when it answers false.
bool World::shove(int piece, Dir dir, Mover mover) {
  const Spot from = state_.pieces[piece];
  const Spot to = beside(from, dir);
  if (to == kNowhere || has(wallsFor(piece), to)) return false;
  // Only the character is low enough to pass under a ledge.
  const bool atLedge = has(ledges_, dir == Dir::up ? from : to);
  // A ledge runs along the top of its cell, so a move up meets the one over the cell it leaves,
  // and any other move the one over the cell it enters.
  if (atLedge && (piece != kCharacter || !isSideways(dir))) return false;

  if (const auto ahead = pieceAt(to)) {
    // The piece ahead goes first, so that the cell is free when place claims it. Each piece is
    // placed only after the shove ahead of it succeeded, which is why a failure leaves all in
    // place.
    if (!shove(*ahead, dir, mover)) return false;
    if (isSideways(dir)) note(Event::push);
  }
  if (atLedge) note(Event::duck);
  place(piece, to);
  if (isSideways(dir)) carryRider(from, dir, mover);
  return true;
}

void World::carryRider(Spot from, Dir dir, Mover mover) {
  // What stands above a ledge rests on the ledge, not on this piece, and stays behind.
  const auto rider = has(ledges_, from) ? std::nullopt : pieceAt(above(from));
  if (!rider || state_.floats(*rider)) return;
  if (mover != Mover::rack) note(Event::carry);
  // A rider pushes nothing: if the next cell is taken, it stays. Otherwise its own shove carries
  // along what stands on it in turn.
  if (!has(occupied_, beside(above(from), dir))) shove(*rider, dir, mover);
}

void World::place(int piece, Spot spot) {
  // This has to come before the state is overwritten below, as it compares with the old cell.
  if (kindOf(piece) == PieceKind::harp && spot != state_.pieces[piece]) harpsArrived_ |= only(spot);
  occupied_ = (occupied_ & ~only(state_.pieces[piece])) | only(spot);
  state_.pieces[piece] = spot;
  traces_->visited[static_cast<int>(kindOf(piece))] |= only(spot);

  if (piece == kCharacter) {
    if (spot == board().key && !state_.hasKey) {
      state_.hasKey = true;
      note(Event::key);
    }
    if (spot == board().gate) state_.won = true;
  } else if (spot == board().ghost && !state_.ghostGone) {
    note(Event::passGhost);
  }

  if (kindOf(piece) == PieceKind::gear && has(rules_->axles, spot)) return seat(piece);
  if (state_.outOfPlay == 0 || state_.floats(piece)) return;
  for (int other = 0; other < numPieces(); ++other) {
    if (kindOf(other) == PieceKind::potion && !state_.inPlay(other) && state_.pieces[other] == spot) {
      return lift(piece, other);
    }
  }
}

void World::takeOutOfPlay(int piece) {
  state_.outOfPlay |= 1 << piece;
  state_.floating &= ~(1 << piece);
  occupied_ &= ~only(state_.pieces[piece]);
}

void World::noteFooting(int piece) {
  const Spot floor = below(state_.pieces[piece]);
  if (state_.floats(piece)) return;
  // A ledge hides what lies in the cell beneath it, so it is looked at first.
  if (has(ledges_, floor)) {
    if (!has(board().planks, floor)) note(Event::overHatch);
    return;
  }
  const bool isCharacter = piece == kCharacter;
  if (has(racks_, floor)) note(isCharacter ? Event::overRack : Event::pieceOnRack);
  if (has(seated_, floor) && kindOf(piece) == PieceKind::gear) note(Event::overAxle);
  const Spots ghost = isCharacter && !state_.ghostGone ? only(board().ghost) : 0;
  if (has(board().slopes | barriers_ | ghost | only(board().lever), floor)) note(Event::perch);

  const auto under = pieceAt(floor);
  if (!under) return;
  // A gear is a floor only where it cannot roll away, and a mirror cart only where it fills a pit: on open ground its
  // tilted plate lets what stands on it slide off.
  const Spots walls = wallsFor(*under) | occupied_;
  // Snug means that the floor piece is shut in on all sides but the top. One free cell beside it
  // leaves a bit over, and the footing counts as a perch.
  const bool snug = (neighbours(only(floor)) & ~only(above(floor)) & ~walls) == 0;
  if (kindOf(*under) == PieceKind::chest) {
    note(isCharacter ? Event::overChest : Event::pieceOnPiece);
  } else if (kindOf(*under) == PieceKind::gear && snug) {
    note(isCharacter ? Event::overGear : Event::pieceOnPiece);
  } else if (kindOf(*under) == PieceKind::mirror && snug) {
    note(isCharacter ? Event::overMirror : Event::pieceOnPiece);
  } else {
    note(*under == kCharacter ? Event::onCharacter : Event::perch);
  }
}

void World::finish() {
  do {
    settle();
    // A creature that gives way can open a path or take away a floor, so gravity and the machines
    // get another turn after each change.
    runMachines();
  } while (!lost_ && !state_.won && (lullCrocs() || banishGhost()));
}

}  // namespace wz::puzzles
