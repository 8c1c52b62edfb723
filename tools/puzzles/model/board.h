#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "levels/levelTable.h"
#include "puzzles/model/grid.h"

namespace wz::puzzles {

enum class PieceKind { character, chest, gear, harp, mirror, potion };
inline constexpr int kNumPieceKinds = 6;

std::string_view toString(PieceKind kind);
std::optional<PieceKind> pieceKindNamed(std::string_view name);

inline constexpr int kMaxPieces = 7;
inline constexpr int kMaxRacks = 3;
inline constexpr int kMaxAxles = 5;
inline constexpr int kMaxCrocs = 2;
inline constexpr int kMaxBridges = 8;
inline constexpr int kCharacter = 0;  // the first piece

// Something that the player drags.
struct Piece {
  PieceKind kind;
  Spot start;
  float tiltDeg = 0;  // of a mirror
};

struct Axle {
  Spot spot;
  int motorDir;  // 1 turns clockwise; 0 is no motor
  bool controlled;
};

struct Rack {
  Spot start;  // its left or upper cell
  bool vertical;
  bool meshes = true;  // off to ask whether a puzzle can do without it

  Spots cellsAt(Spot spot) const { return only(spot) | only(beside(spot, vertical ? Dir::down : Dir::right)); }
};

// The edges of a puzzle where the game puts no invisible border, so that masonry has to keep the pieces in.
constexpr Spots unborderedEdges(bool enteredFromRight, bool leftToTheLeft) {
  if (leftToTheLeft) return kLeftEdge;
  return enteredFromRight ? kLeftEdge | kRightEdge : kRightEdge;
}

// All that never changes in a puzzle, and where the rest starts.
struct Board {
  static Board of(const LevelTable& level);

  // Puts an entry in a cell; decoration is passed over.
  void add(const CellInfo& entry, Spot spot);
  // Whether the model has room for all that was added.
  bool fits() const;
  // The planks in runs, each of which breaks as one.
  std::vector<Spots> bridges() const;

  std::vector<Piece> pieces{{PieceKind::character, kNowhere}};
  std::vector<Axle> axles;
  std::vector<Rack> racks;
  std::vector<Spot> crocs;
  Spots masonry = 0;
  Spots slopes = 0;  // the masonry that has no flat top
  Spots planks = 0;
  Spots closedHatches = 0;  // at the start
  Spots openHatches = 0;
  Spots leftHinges = 0;
  Spot key = kNowhere;
  Spot gate = kNowhere;
  Spot lever = kNowhere;
  Spot ghost = kNowhere;
  std::optional<Sun> sun;
  bool racksCanActivateGears = false;
};

}  // namespace wz::puzzles
