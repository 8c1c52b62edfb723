/*
 * Turns what happens to a movable block into calls on the animals around it. A touch reaches the
 * wakeful animals of the block's level; a change of cell reaches only those watching the new or
 * the old cell. `checkAnimalsNearby` reads `cell` as the new place and `prevCell` as the old one,
 * so both must be up to date before it is called.
 */
#include "level_engine/animalNotices.h"

#include <array>
#include <cstdlib>

#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"

namespace wz {
namespace {

constexpr std::array kAnimals{BlockName::croc, BlockName::ghost};
constexpr int kWatchedColumns = 2;  // on each side

template <class Visit>
void forEachWakeful(const Block& block, BlockName name, const Region& region, Visit visit) {
  for (AnimalBlock* animal :
       block.commonLevel().getAll<AnimalBlock>(name, {.levelNum = block.levelNum(), .region = region})) {
    if (!animal->isResting()) visit(*animal);
  }
}

// Where the animals stand that can see into a cell.
Region watchersOf(const Cell& cell, BlockName name) {
  // For a block in row 3, column 5, this gives crocodiles in row 4 or ghosts in row 3, in columns
  // 3 to 7.
  return {name == BlockName::croc ? cell.row + 1 : cell.row,
          {cell.column - kWatchedColumns, cell.column + kWatchedColumns}};
}

int columnsBetween(const Cell& a, const Cell& b) { return std::abs(a.column - b.column); }

void tellOfArrival(MovableBlock& block, BlockName name) {
  forEachWakeful(block, name, watchersOf(block.cell, name), [&](AnimalBlock& animal) {
    const int distance = columnsBetween(animal.cell, block.cell);
    if (distance == 1) animal.objOneColumnClose(block);
    if (distance == 2) animal.objAtLeast2ColsAway(block, false);
  });
}

void tellOfDeparture(MovableBlock& block, const Cell& from, BlockName name) {
  const bool changedRow = from.row != block.cell.row;
  forEachWakeful(block, name, watchersOf(from, name), [&](AnimalBlock& animal) {
    const int distanceBefore = columnsBetween(animal.cell, from);
    const bool cameCloser = !changedRow && columnsBetween(animal.cell, block.cell) == 1;
    // For an animal in column 5, a move from column 7 to 8 counts as leaving, and so does a fall
    // out of the row from column 6. A move from 7 to 6 does not, and 6 to 7 is left to
    // `tellOfArrival`.
    if ((distanceBefore == 2 && !cameCloser) || (distanceBefore == 1 && changedRow))
      animal.objAtLeast2ColsAway(block, true);
  });
}

}  // namespace

void notifyAnimalsOfTouch(MovableBlock& block) {
  for (const BlockName name : kAnimals) {
    forEachWakeful(block, name, {}, [&](AnimalBlock& animal) { animal.anObjWasTouched(block); });
  }
  const LevelGroup& activeLevelGr = block.game().levelGr(block.commonLevel().activeLevelNum);
  if (activeLevelGr.dragon) activeLevelGr.dragon->anObjWasTouched(block);
}

void checkAnimalsNearby(MovableBlock& block) {
  for (const BlockName name : kAnimals) {
    tellOfArrival(block, name);
    // A cell in another level is skipped, as its columns cannot be compared with those of animals
    // here.
    if (block.prevCell && block.prevCell->levelNum == block.levelNum()) tellOfDeparture(block, *block.prevCell, name);
  }
}

}  // namespace wz
