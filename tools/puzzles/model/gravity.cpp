/*
 * Lets pieces drop and float until the board is at rest. settle moves one piece to the end of its
 * fall or rise and then chooses afresh, since each move can change what holds the others. A fall
 * may break a bridge, or shatter a potion and so lift another piece, which settle deals with in a
 * later round.
 */
#include "puzzles/model/world.h"

namespace wz::puzzles {

// The lowest piece first, so that each lands on something that has come to rest.
void World::settle() {
  while (!lost_ && !state_.won) {
    const Spots floors = rules_->fixtures | racks_ | ledges_ | occupied_;
    if (!state_.floating && (occupied_ & ~shifted(floors, Dir::up)) == 0) return;
    int lowest = -1;
    for (int piece = 0; piece < numPieces(); ++piece) {
      if (!state_.inPlay(piece) || !(state_.floats(piece) ? canRise(piece) : canFall(piece))) continue;
      // Spots count in reading order, so the greater number is the lower row, and within a row the
      // piece further right.
      if (lowest < 0 || state_.pieces[piece] > state_.pieces[lowest]) lowest = piece;
    }
    if (lowest < 0) return;
    state_.floats(lowest) ? rise(lowest) : fall(lowest);
  }
}

// In the bottom row, below gives kNowhere, which no set has, so the piece can fall, and fall then
// marks the world as lost.
bool World::canFall(int piece) const {
  return !has(wallsFor(piece) | ledges_ | occupied_, below(state_.pieces[piece]));
}

// A ledge runs along the top of its cell, so it stops a rise out of that cell, but a fall into it.
bool World::canRise(int piece) const {
  const Spot spot = state_.pieces[piece];
  return above(spot) != kNowhere && !has(ledges_, spot) && !has(wallsFor(piece) | occupied_, above(spot));
}

void World::fall(int piece) {
  while (canFall(piece) || breakBridgeAt(below(state_.pieces[piece]))) {
    if (!canFall(piece)) break;
    const Spot to = below(state_.pieces[piece]);
    if (to == kNowhere) {
      lost_ = true;
      return;
    }
    if (piece == kCharacter && has(board().planks, to)) note(Event::breaksOwnWay);
    traces_->fellThrough[static_cast<int>(kindOf(piece))] |= only(state_.pieces[piece]);
    place(piece, to);
    if (!state_.inPlay(piece)) note(Event::dropOnAxle);
    if (!state_.inPlay(piece) || state_.floats(piece) || state_.won) return;
  }
  if (kindOf(piece) == PieceKind::potion) return shatter(piece);
  noteFooting(piece);
  // A ledge in the cell below carries the piece itself, whatever stands under it.
  if (has(occupied_ & ~ledges_, below(state_.pieces[piece]))) note(Event::stack);
}

void World::rise(int piece) {
  while (state_.floats(piece) && !state_.won && canRise(piece)) place(piece, above(state_.pieces[piece]));
  const Spot spot = state_.pieces[piece];
  const bool oddCeiling = has(ledges_, spot) || has(occupied_ | board().slopes, above(spot));
  if (state_.floats(piece) && oddCeiling) note(Event::perch);
}

bool World::breakBridgeAt(Spot spot) {
  if (!has(ledges_ & board().planks & ~kLeftEdge & ~kRightEdge, spot)) return false;
  for (std::size_t i = 0; i < rules_->bridges.size(); ++i) {
    if (has(rules_->bridges[i], spot)) state_.brokenBridges |= 1 << i;
  }
  note(Event::bridgeBreaks);
  // canFall reads ledges_, which must be up to date before fall asks again.
  survey();
  return true;
}

// The fume takes what the bottle broke on, or waits in the bottle's cell.
void World::shatter(int potion) {
  note(Event::shatter);
  takeOutOfPlay(potion);
  const Spot floor = below(state_.pieces[potion]);
  if (const auto struck = has(ledges_, floor) ? std::nullopt : pieceAt(floor)) lift(*struck, potion);
}

void World::lift(int piece, int potion) {
  note(piece == kCharacter ? Event::liftCharacter : Event::liftPiece);
  state_.pieces[potion] = kNowhere;
  state_.floating |= 1 << piece;
}

// Pieces outside the mask stay afloat; finish runs again because the others have lost their lift.
void World::endFlights(std::uint8_t pieces) {
  state_.floating &= ~pieces;
  state_.flightHalfOver = 0;
  finish();
}

}  // namespace wz::puzzles
