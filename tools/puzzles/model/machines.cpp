#include "puzzles/model/world.h"

namespace wz::puzzles {
namespace {

// Further than any rack can travel, however many gears hand it on.
constexpr int kMaxMachineSteps = 16;

// Where a rack goes when the gear beside it turns clockwise.
Dir clockwiseDir(Spot axle, const Rack& rack) {
  if (rack.vertical) return columnOf(rack.start) > columnOf(axle) ? Dir::down : Dir::up;
  return rowOf(rack.start) > rowOf(axle) ? Dir::left : Dir::right;
}

}  // namespace

// How everything joined to one motor must move.
struct World::Drive {
  std::array<int, kMaxAxles> senses{};
  std::array<std::optional<Dir>, kMaxRacks> dirs{};
  bool hasTrain = false;
};

void World::seat(int gear) {
  note(Event::seat);
  takeOutOfPlay(gear);
  seated_ |= only(state_.pieces[gear]);
  for (int axle = 0; axle < std::ssize(board().axles); ++axle) {
    if (board().axles[axle].spot == state_.pieces[gear]) meshWithRacks(axle);
  }
}

void World::meshWithRacks(int axle) {
  for (int rack = 0; rack < std::ssize(board().racks); ++rack) {
    if (board().racks[rack].meshes && reaches(axle, rack)) setMeshed(axle, rack, true);
  }
}

bool World::reaches(int axle, int rack) const {
  const Spots cells = board().racks[rack].cellsAt(state_.racks[rack]);
  const Dir across = board().racks[rack].vertical ? Dir::left : Dir::up;
  return has(shifted(cells, across) | shifted(cells, opposite(across)), board().axles[axle].spot);
}

void World::setMeshed(int axle, int rack, bool meshed) {
  const int bit = 1 << (axle * kMaxRacks + rack);
  state_.meshes = meshed ? state_.meshes | bit : state_.meshes & ~bit;
}

// Every train moves its racks one cell at a time, in turn, until none can.
void World::runMachines() {
  bool moved = true;
  for (int step = 0; moved && state_.meshes != 0 && step < kMaxMachineSteps; ++step) {
    moved = false;
    std::array<bool, kMaxAxles> turned{};
    for (int axle = 0; axle < std::ssize(board().axles) && !lost_ && !state_.won; ++axle) {
      const Axle& motor = board().axles[axle];
      if (turned[axle] || motor.motorDir == 0 || !has(seated_, motor.spot)) continue;
      Drive drive;
      const bool agreed =
          spread(drive, axle, motor.controlled && state_.leverFlipped ? -motor.motorDir : motor.motorDir);
      for (int other = 0; other < kMaxAxles; ++other) turned[other] |= drive.senses[other] != 0;
      if (!agreed) note(Event::jam);
      moved |= agreed && turn(drive);
    }
  }
}

// Answers false when two motors work against each other.
bool World::spread(Drive& drive, int axle, int sense) const {
  if (drive.senses[axle] != 0) return drive.senses[axle] == sense;
  drive.senses[axle] = sense;
  const auto& axles = board().axles;
  const int ownSense = axles[axle].controlled && state_.leverFlipped ? -axles[axle].motorDir : axles[axle].motorDir;
  bool agreed = ownSense != -sense;

  for (int other = 0; other < std::ssize(axles); ++other) {
    if (!has(neighbours(only(axles[axle].spot)) & seated_, axles[other].spot)) continue;
    drive.hasTrain = true;
    agreed &= spread(drive, other, -sense);
  }
  for (int rack = 0; rack < std::ssize(board().racks); ++rack) {
    if (!isMeshed(axle, rack)) continue;
    const Dir clockwise = clockwiseDir(axles[axle].spot, board().racks[rack]);
    drive.dirs[rack] = sense > 0 ? clockwise : opposite(clockwise);
    for (int other = 0; other < std::ssize(axles); ++other) {
      if (other == axle || !isMeshed(other, rack)) continue;
      agreed &= spread(drive, other, clockwiseDir(axles[other].spot, board().racks[rack]) == drive.dirs[rack] ? 1 : -1);
    }
  }
  return agreed;
}

// One rack that cannot move holds the whole train.
bool World::turn(const Drive& drive) {
  World trial = *this;
  bool any = false;
  for (int rack = 0; rack < std::ssize(board().racks); ++rack) {
    if (!drive.dirs[rack]) continue;
    if (!trial.slideRack(rack, *drive.dirs[rack])) {
      events_ |= trial.events_ & flag(Event::jam);
      return false;
    }
    any = true;
  }
  if (!any) return false;

  *this = trial;
  note(Event::rackMoves);
  if (drive.hasTrain) note(Event::train);
  if (events_ & flag(Event::lever)) note(Event::reverse);
  for (int axle = 0; axle < std::ssize(board().axles); ++axle) {
    for (int rack = 0; rack < std::ssize(board().racks); ++rack) {
      if (!reaches(axle, rack)) setMeshed(axle, rack, false);
    }
    if (board().racksCanActivateGears && has(seated_, board().axles[axle].spot)) meshWithRacks(axle);
  }
  settle();
  return true;
}

bool World::slideRack(int rack, Dir dir) {
  const Spots from = board().racks[rack].cellsAt(state_.racks[rack]);
  const Spots to = shifted(from, dir);
  if (count(to) < 2) return false;
  const auto front = static_cast<Spot>(std::countr_zero(to & ~from));
  if (has(rules_->fixtures | rules_->axles | only(board().gate) | racks_, front)) return false;

  const auto ahead = pieceAt(front);
  if (has(barriers_ | (ledges_ & board().planks), front) || (ahead && !shove(*ahead, dir, Mover::rack))) {
    note(Event::jam);
    return false;
  }
  if (ahead) note(dir != Dir::up ? Event::rackShoves : *ahead == kCharacter ? Event::rideUp : Event::freight);
  // A flat rack runs a little higher than the leaf of a closed hatch: it catches what stands on the leaf, and then
  // carries it. A rack that goes down leaves it on the leaf.
  const bool flat = !board().racks[rack].vertical;
  const Spots leaves = ledges_ & ~board().planks;
  if (flat && has(leaves, front) && pieceAt(above(front))) note(Event::jam);
  state_.racks[rack] = beside(state_.racks[rack], dir);
  survey();
  if (dir == Dir::up) return true;

  // The front rider first, to make room for the one behind.
  const Spots floors = flat ? ledges_ & board().planks : ledges_;
  const Spots deck = shifted(from & ~shifted(from, Dir::down) & ~floors, Dir::up);
  const Spots frontSeat = deck & shifted(to, Dir::up);
  for (const Spots seats : {frontSeat, deck & ~frontSeat}) {
    if (seats == 0) continue;
    Spot seat = static_cast<Spot>(std::countr_zero(seats));
    for (auto rider = pieceAt(seat); rider && !state_.floats(*rider); rider = pieceAt(seat = above(seat))) {
      const bool overLeaf = has(leaves, below(seat));
      if (*rider == kCharacter && dir != Dir::down) {
        // Over a leaf it keeps its footing, whatever the rack does.
        if (!overLeaf) keepCharacterStill(seat, dir, seats == frontSeat);
        break;
      }
      if (has(occupied_, beside(seat, dir)) || !shove(*rider, dir, Mover::rack)) {
        if (seats != frontSeat && !overLeaf) note(Event::rackDrops);
        // Carried into a character that the rack does not carry, it may push it along or be held back.
        if (has(deck, beside(seat, dir)) && pieceAt(beside(seat, dir)) == kCharacter) note(Event::jam);
        break;
      }
      note(*rider != kCharacter ? Event::freight : Event::rideDown);
    }
  }
  return true;
}

// The character rolls, so a flat rack slides along under it without taking it, and whatever is on top of it stays
// too. Only a character that has not been dragged since the puzzle began is carried, and then only after a reset.
void World::keepCharacterStill(Spot seat, Dir dir, bool staysAboard) {
  note(staysAboard ? Event::rideAcross : Event::rackDrops);
  const Spot ahead = beside(seat, dir);
  const bool couldBeTaken = ahead != kNowhere && !has(wallsFor(kCharacter) | occupied_, ahead);
  if (!state_.characterDragged && couldBeTaken) note(Event::firstRide);
}

void World::pullLever() {
  note(Event::lever);
  const Spots before = ledges_;
  state_.leverFlipped = !state_.leverFlipped;
  survey();
  if (shifted(before & ~ledges_ & ~racks_, Dir::up) & occupied_) note(Event::hatchDrops);
  forEachSpot(ledges_ & ~before & occupied_, [this](Spot hatch) {
    note(Event::hatchShoves);
    const Dir away = has(board().leftHinges, hatch) ? Dir::right : Dir::left;
    if (const auto piece = pieceAt(hatch)) shove(*piece, away, Mover::hatch);
  });
}

}  // namespace wz::puzzles
