/*
 * Keeps a changeable arrangement of the sketch's items and loose masonry, and turns it into a
 * board when the items fit. Placements and masonry_ are the only things that change. The masonry
 * that counts is worked out from them on demand, with the footings that items want and the
 * openings they need. Mutations may therefore leave items overlapping or without support; board()
 * is what rejects such layouts.
 */
#include "puzzles/explore/layout.h"

#include <algorithm>

namespace wz::puzzles {
namespace {

Spot anySpot(Random& random) { return static_cast<Spot>(random.range(0, kNumSpots - 1)); }
Dir anyDir(Random& random) { return static_cast<Dir>(random.range(0, 3)); }

// A run that leaves the picture comes out shorter than asked. cellsOf notices this by counting,
// and entryWay relies on it to reach the edge from any start.
Spots run(Spot from, Dir dir, int length) {
  Spots spots = 0;
  for (int i = 0; i < length; ++i, from = beside(from, dir)) spots |= only(from);
  return spots;
}

bool isMachine(ElementKind kind) { return kind == ElementKind::nail || kind == ElementKind::rack; }
bool isLedge(ElementKind kind) { return kind == ElementKind::bridge || kind == ElementKind::hatch; }

// The masonry that an item wants around it.
Spots footingOf(const CellInfo& entry, Spots cells) {
  // The spots just beyond both ends, since the item's own cells are taken out again.
  const Spots sides = (shifted(cells, Dir::left) | shifted(cells, Dir::right)) & ~cells;
  switch (entry.bl) {
    case ElementKind::bridge:
      return sides;
    case ElementKind::hatch:
      return shifted(cells, entry.side == Side::left ? Dir::left : Dir::right);
    case ElementKind::croc:
      return sides | shifted(cells, Dir::down);
    case ElementKind::gate:
      // Below the bottom row there is no room for a floor, so a gate there is held from the sides.
      return cells & kBottomEdge ? sides : shifted(cells, Dir::down);
    case ElementKind::lever:
    case ElementKind::ghost:
      return shifted(cells, Dir::down);
    default:
      return 0;
  }
}

}  // namespace

Layout::Layout(const Sketch& sketch, Random& random) : sketch_(&sketch), masonry_(kBottomEdge) {
  for (int floor = 0; floor < 4; ++floor) masonry_ |= run(anySpot(random), Dir::right, random.range(2, 5));
  for (const Item& item : sketch.items) {
    // All placements must exist before the first relocate, which looks at the other items to find
    // partners for machines.
    placements_.push_back({item.fixedAt, random.range(0, static_cast<int>(item.choices.size()) - 1)});
  }
  for (int item = 0; item < std::ssize(placements_); ++item) relocate(item, random);
}

Spots Layout::cellsOf(int item) const {
  const CellInfo& entry = symbolOf(item).entry;
  const bool isRack = entry.bl == ElementKind::rack;
  const int length = isRack ? 2 : sketch_->items[item].length;
  const Dir dir = isRack && entry.direction == RackDirection::vertical ? Dir::down : Dir::right;
  const Spots cells = run(placements_[item].spot, dir, length);
  // An item that sticks out of the picture has no cells at all, which makes board() fail.
  return count(cells) == length ? cells : 0;
}

Spots Layout::entryWay() const {
  const Dir back = sketch_->entry == Side::top ? Dir::up : sketch_->entry == Side::left ? Dir::left : Dir::right;
  return run(sketch_->start, back, kMaxColumns);
}

Spots Layout::entryFloor() const { return sketch_->entry == Side::top ? 0 : shifted(entryWay(), Dir::down); }

// Openings win over stones: cells of items, the entry way and the sketch's air are cut out last.
// One item may so lose its footing to another, which board() checks.
Spots Layout::masonry() const {
  Spots masonry = masonry_ | sketch_->masonry | entryFloor();
  Spots open = sketch_->air | entryWay();
  for (int item = 0; item < std::ssize(placements_); ++item) {
    const Spots cells = cellsOf(item);
    masonry |= footingOf(symbolOf(item).entry, cells);
    open |= cells | (kindOf(item) == ElementKind::croc ? shifted(cells, Dir::up) : 0);
  }
  return masonry & ~open;
}

std::optional<Board> Layout::board() const {
  Board board;
  board.pieces[kCharacter].start = sketch_->start;
  board.sun = sketch_->sun;
  board.racksCanActivateGears = sketch_->racksCanActivateGears;
  board.masonry = masonry();

  Spots taken = 0;
  const Spots forbidden = sketch_->masonry | sketch_->air | entryWay() | entryFloor();
  for (int item = 0; item < std::ssize(placements_); ++item) {
    const CellInfo& entry = symbolOf(item).entry;
    const Spots cells = cellsOf(item);
    // A crocodile also claims the spot above it, so nothing else may be placed there.
    const Spots room = cells | (entry.bl == ElementKind::croc ? shifted(cells, Dir::up) : 0);
    if (cells == 0 || (room & taken)) return std::nullopt;
    // Items fixed by the sketch skip these tests, but they too must lie inside the picture and not
    // overlap.
    if (sketch_->items[item].fixedAt == kNowhere) {
      const bool unanchored = (footingOf(entry, cells) & ~board.masonry) != 0;
      const bool overEdge = (entry.bl == ElementKind::bridge || entry.bl == ElementKind::croc) &&
                            (cells & (kLeftEdge | kRightEdge | kTopEdge));
      // Levers, ghosts and gates that may move must keep off the bottom row; only a fixed one can
      // be there.
      const bool floorless =
          !isLedge(entry.bl) && footingOf(entry, cells) != 0 && (cells & kBottomEdge) && entry.bl != ElementKind::croc;
      if ((room & forbidden) || unanchored || overEdge || floorless) return std::nullopt;
    }
    taken |= room;
    forEachSpot(cells, [&](Spot spot) {
      // A rack is added once, by its first cell, though it covers two. Other items are added for
      // each of their cells.
      if (entry.bl != ElementKind::rack || spot == placements_[item].spot) board.add(entry, spot);
    });
  }
  return board;
}

Spots Layout::differenceFrom(const Layout& other) const {
  // Any change of an item counts as a change everywhere, so explore then judges the play again.
  // Otherwise only the spots whose masonry differs are given.
  return placements_ == other.placements_ ? masonry() ^ other.masonry() : kAllSpots;
}

std::vector<std::string> Layout::picture() const {
  std::vector<std::string> rows(kMaxRows, std::string(kMaxColumns, '.'));
  const auto draw = [&rows](Spots spots, char letter) {
    forEachSpot(spots, [&](Spot spot) { rows[rowOf(spot) - 1][columnOf(spot) - 1] = letter; });
  };
  // Later drawing covers earlier: first masonry, then items, and the character on top. A rack
  // shows its first cell as a capital and its other cell in lower case.
  draw(masonry(), '#');
  for (int item = 0; item < std::ssize(placements_); ++item) {
    const char letter = symbolOf(item).letter;
    draw(cellsOf(item), kindOf(item) == ElementKind::rack ? static_cast<char>(std::tolower(letter)) : letter);
    draw(only(placements_[item].spot), letter);
  }
  draw(only(sketch_->start), '@');
  return rows;
}

void Layout::mutate(Random& random) {
  const int item = random.range(0, static_cast<int>(placements_.size()) - 1);
  Placement& placement = placements_[item];
  // Half of the twelve draws reshape masonry, and the rest change items. One draw makes two
  // mutations at once, each of which may double again.
  switch (random.range(0, 11)) {
    case 0:
    case 1:
      return relocate(item, random);
    case 2:
      return moveTo(item, beside(placement.spot, anyDir(random)));
    case 3:
      placement.choice = random.range(0, static_cast<int>(sketch_->items[item].choices.size()) - 1);
      // Moves the item to where it already is, because the new choice may cover other cells, whose
      // masonry has to go.
      return moveTo(item, placement.spot);
    case 4:
      return shiftMachine(item, anyDir(random));
    case 5:
      mutate(random);
      return mutate(random);
    default:
      return reshapeMasonry(random);
  }
}

void Layout::reshapeMasonry(Random& random) {
  const Spot spot = anySpot(random);
  const Spots cells = run(spot, random.oneIn(3) ? Dir::down : Dir::right, random.oneIn(2) ? 1 : random.range(2, 4));
  // The first spot decides for the whole run: if it is stone, all of the run is dug out, else all
  // is filled.
  masonry_ = has(masonry_, spot) ? masonry_ & ~cells : masonry_ | cells;
}

// An axle is of use only beside a rack or another axle, and a rack only beside an axle.
void Layout::relocate(int item, Random& random) {
  Spots near = 0;
  for (int other = 0; other < std::ssize(placements_) && isMachine(kindOf(item)); ++other) {
    const bool partner =
        isMachine(kindOf(other)) && (kindOf(item) == ElementKind::nail || kindOf(other) != kindOf(item));
    // Only spots next to a partner's cells are wanted. For an axle both racks and axles are
    // partners, for a rack only axles.
    if (other != item && partner) near |= neighbours(cellsOf(other));
  }
  // A rack is placed by its left or top cell, so these spots let its second cell be the one that
  // touches the axle.
  if (kindOf(item) == ElementKind::rack) near |= shifted(near, Dir::left) | shifted(near, Dir::up);
  // Without a partner, and otherwise one time in six, the item may go anywhere, which keeps the
  // search from settling on one machine.
  if (near == 0 || random.oneIn(6)) near = kAllSpots;
  Spot spot = anySpot(random);
  while (!has(near, spot)) spot = anySpot(random);
  moveTo(item, spot);
}

void Layout::moveTo(int item, Spot spot) {
  // Fixed items stay where they are, and a step out of the picture is ignored.
  if (spot == kNowhere || sketch_->items[item].fixedAt != kNowhere) return;
  const bool standing = !isMachine(kindOf(item)) && !isLedge(kindOf(item)) && kindOf(item) != ElementKind::croc;
  placements_[item].spot = spot;
  // Makes room at the new place, and for a standing item also lays a stone beneath. Masonry at the
  // old place is left as it is.
  masonry_ &= ~cellsOf(item);
  if (standing) masonry_ |= only(below(spot));
}

void Layout::shiftMachine(int item, Dir dir) {
  Spots machines = 0;
  for (int other = 0; other < std::ssize(placements_); ++other) {
    if (isMachine(kindOf(other))) machines |= cellsOf(other);
  }
  // The connected machine is found before anything moves, so its parts are told by their old cells
  // and each moves once. A part that would leave the picture stays behind while the others go on.
  const Spots machine = connected(cellsOf(item), machines);
  for (int other = 0; other < std::ssize(placements_); ++other) {
    if (cellsOf(other) & machine) moveTo(other, beside(placements_[other].spot, dir));
  }
}

}  // namespace wz::puzzles
