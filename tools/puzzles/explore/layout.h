#pragma once

#include <string>
#include <vector>

#include "puzzles/explore/sketch.h"
#include "runtime/core/random.h"

namespace wz::puzzles {

// One way of filling in a sketch, which must outlive it.
class Layout {
 public:
  // A few floors, with the items strewn over them.
  Layout(const Sketch& sketch, Random& random);

  // Changes one thing, or a few that belong together.
  void mutate(Random& random);

  // Nothing when items lie on each other, or where the sketch forbids.
  std::optional<Board> board() const;
  // The cells in which the masonry differs; all cells when anything else does.
  Spots differenceFrom(const Layout& other) const;
  // Seven rows, in the letters of a level file.
  std::vector<std::string> picture() const;

 private:
  struct Placement {
    Spot spot = kNowhere;
    int choice = 0;

    bool operator==(const Placement&) const = default;
  };

  const Symbol& symbolOf(int item) const { return sketch_->items[item].choices[placements_[item].choice]; }
  ElementKind kindOf(int item) const { return symbolOf(item).entry.bl; }
  // Empty when part of it lies outside the grid.
  Spots cellsOf(int item) const;
  // The cells through which the character reaches its start, and the masonry that must carry it there.
  Spots entryWay() const;
  Spots entryFloor() const;
  Spots masonry() const;

  void reshapeMasonry(Random& random);
  void relocate(int item, Random& random);
  void moveTo(int item, Spot spot);
  void shiftMachine(int item, Dir dir);

  const Sketch* sketch_;
  Spots masonry_ = 0;  // gives way to the items and to the sketch
  std::vector<Placement> placements_;
};

}  // namespace wz::puzzles
