#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/model/board.h"
#include "puzzles/model/events.h"

namespace wz::puzzles {

// An entry as a level's picture draws it.
struct Symbol {
  char letter;
  CellInfo entry;
};

// Something that stands in a puzzle: a piece, a machine, the key, a run of planks.
struct Item {
  std::vector<Symbol> choices;  // the search picks one
  int length = 1;               // of a run of planks
  Spot fixedAt = kNowhere;
};

// A piece of some kind in some cells.
struct Sighting {
  PieceKind kind;
  Spots cells;
  bool withoutKey = false;
};

enum class Traps { any, none, some };

// What a designer has decided about a puzzle; the search fills in the rest. docs/puzzles.md gives the written form.
struct Sketch {
  std::string name;
  Spots masonry = 0;
  Spots air = 0;  // never masonry, and holding only what is drawn there
  Spot start = kNowhere;
  Side entry = Side::top;  // the edge by which the character comes in
  std::vector<Item> items;
  std::optional<Sun> sun;
  bool racksCanActivateGears = false;
  std::vector<std::string> levelLines;  // those of the sketch that the finished level needs too

  int moves = 4;
  Events wanted = 0;
  Events avoided = kDelicateEvents;
  Traps traps = Traps::any;
  std::vector<Sighting> losses;  // can come about, and always loses the puzzle
  std::vector<Sighting> falls;   // in the solution, such a piece falls out of one of those cells
};

// Throws std::runtime_error, naming the line, for a text that is no list of sketches.
std::vector<Sketch> readSketches(std::string_view text);

}  // namespace wz::puzzles
