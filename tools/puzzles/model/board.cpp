/*
 * Sorts the entries of a level into the lists and sets of cells that describe a puzzle to the
 * search. Board::of walks over the grid and hands each entry to add, which files it by kind. add
 * turns nothing down for lack of room, so fits has to be asked separately whether the result keeps
 * to the model's limits.
 */
#include "puzzles/model/board.h"

#include <algorithm>

namespace wz::puzzles {
namespace {

// Must keep the order of PieceKind: toString uses the kind as an index, and pieceKindNamed turns
// the index back into a kind, so "gear" at 2 is PieceKind::gear.
constexpr std::array<std::string_view, kNumPieceKinds> kPieceNames{"character", "chest",  "gear",
                                                                   "harp",      "mirror", "potion"};

}  // namespace

std::string_view toString(PieceKind kind) { return kPieceNames[static_cast<int>(kind)]; }

std::optional<PieceKind> pieceKindNamed(std::string_view name) {
  const auto* found = std::ranges::find(kPieceNames, name);
  if (found == kPieceNames.end()) return std::nullopt;
  return static_cast<PieceKind>(found - kPieceNames.begin());
}

Board Board::of(const LevelTable& level) {
  Board board;
  // The character is in the list from the outset, so only its start is set. The other pieces get
  // their indices in the order in which the cells are visited.
  board.pieces[kCharacter].start = spotAt(level.charInitCell.row, level.charInitCell.column);
  board.sun = level.sun;
  board.racksCanActivateGears = level.racksCanActivateGears;
  forEachSpot(kAllSpots, [&](Spot spot) {
    if (!level.hasCell(rowOf(spot), columnOf(spot))) return;
    for (const CellInfo& entry : level.at(rowOf(spot), columnOf(spot))) board.add(entry, spot);
  });
  return board;
}

void Board::add(const CellInfo& entry, Spot spot) {
  switch (entry.bl) {
    case ElementKind::ornamentSolid:
      // Falls through to earth, so a slope is masonry as well.
      slopes |= only(spot);
      [[fallthrough]];
    case ElementKind::earth:
      masonry |= only(spot);
      break;
    case ElementKind::chest:
    case ElementKind::gear:
    case ElementKind::harp:
    case ElementKind::mirror:
    case ElementKind::potion:
      // Relies on these five kinds having the same names here as in kPieceNames; without a match
      // there would be nothing to dereference.
      pieces.push_back({*pieceKindNamed(wz::toString(entry.bl)), spot, entry.rot});
      break;
    case ElementKind::nail:
      axles.push_back({spot, entry.motorDir.value_or(0), entry.controlled});
      break;
    case ElementKind::rack:
      racks.push_back({spot, entry.direction == RackDirection::vertical});
      break;
    case ElementKind::hatch:
      (entry.state == HatchState::closed ? closedHatches : openHatches) |= only(spot);
      if (entry.side == Side::left) leftHinges |= only(spot);
      break;
    case ElementKind::bridge:
      planks |= only(spot);
      break;
    case ElementKind::croc:
      crocs.push_back(spot);
      break;
    case ElementKind::ghost:
      // There is room for one ghost, and likewise for one lever, key and gate: a second replaces
      // the first.
      ghost = spot;
      break;
    case ElementKind::lever:
      lever = spot;
      break;
    case ElementKind::key:
      key = spot;
      break;
    case ElementKind::gate:
      gate = spot;
      break;
    default:
      break;
  }
}

bool Board::fits() const {
  // kMaxPieces counts the character too, which leaves room for 6 others.
  return std::ssize(pieces) <= kMaxPieces && std::ssize(axles) <= kMaxAxles && std::ssize(racks) <= kMaxRacks &&
         std::ssize(crocs) <= kMaxCrocs && std::ssize(bridges()) <= kMaxBridges;
}

std::vector<Spots> Board::bridges() const {
  std::vector<Spots> runs;
  forEachSpot(planks, [&](Spot spot) {
    // A plank with none on its left opens a run: planks at 4,2, 4,3 and 4,5 give a run of two and
    // a run of one. This needs forEachSpot to visit the planks of a run one after another from the
    // left.
    if (!has(planks, beside(spot, Dir::left))) runs.push_back(0);
    runs.back() |= only(spot);
  });
  return runs;
}

}  // namespace wz::puzzles
