/*
 * Stacks and lists the blocks of a level and takes its bodies out of the physics while it is
 * hidden. Sorting gives each child a `Depth` and compares the values, so the order of declaration
 * in that enum is the drawing order. `hide` removes the bodies of the masonry and pauses the other
 * moving ones, which it notes in `paused_`; `show` reverses both from that list and from a fresh
 * walk over the masonry.
 */
#include "level_engine/levelGroup.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/common/phBody.h"
#include "level_engine/block.h"

namespace wz {
namespace {

// Back to front.
enum class Depth {
  untouched,
  ornaments1,
  ornaments2,
  ornaments3,
  drawbridges,
  triangles,
  collectibles,
  behindTheSun,
  beams,
  crocodiles,
  bridges,
  nails,
  otherBlocks,
  movableBlocks,
  hatches,
  hatchBases,
  ornaments4,
  ornaments5,
  racks,
  gears,
  key,
  dummyColumns,
  lamps,
};

Depth ornamentDepth(const Block& ornament) {
  if (ornament.myName == BlockName::lamp) return Depth::lamps;
  switch (ornament.sortDepth) {
    case 1:
      return Depth::ornaments1;
    case 2:
      return Depth::ornaments2;
    case 3:
      return Depth::ornaments3;
    case 5:
      return Depth::ornaments5;
    // Depth 4 lands here, and so does a value that has no case.
    default:
      return Depth::ornaments4;
  }
}

// The order of the tests matters. A bug, sweet or key keeps its own depth even when `backOfSun` is
// set, while a nail with that flag goes behind the sun. The named cases come before the test for
// movability, so a gear gets `gears` and not `movableBlocks`.
Depth blockDepth(const Block& block) {
  using enum BlockName;
  if (block.myName == bug || block.myName == sweet) return Depth::collectibles;
  if (block.myName == key) return Depth::key;
  if (block.backOfSun) return Depth::behindTheSun;
  switch (block.myName) {
    case nail:
      return Depth::nails;
    case croc:
      return Depth::crocodiles;
    case bridge:
      return Depth::bridges;
    case bridge_entrance:
      return Depth::drawbridges;
    case rack:
      return Depth::racks;
    case gear:
    case rackSide:
      return Depth::gears;
    case hatchBase:
      return Depth::hatchBases;
    case hatch:
      return Depth::hatches;
    case chapter2Triangle:
      return Depth::triangles;
    default:
      break;
  }
  if (block.myType == BlockType::ornamentPassThrough) return ornamentDepth(block);
  return block.isMovable() ? Depth::movableBlocks : Depth::otherBlocks;
}

// The beams and the dummy columns are plain groups, not blocks, so they are recognised by address.
Depth depthOf(const DisplayObject& object, const LevelGroup& levelGr) {
  if (&object == levelGr.beamsGr.get()) return Depth::beams;
  if (&object == levelGr.dummyGr.get()) return Depth::dummyColumns;
  const auto* block = dynamic_cast<const Block*>(&object);
  return block ? blockDepth(*block) : Depth::untouched;
}

void sortByDepth(Group& group, const LevelGroup& levelGr) {
  group.sortChildren(
      [&](const DisplayObject& a, const DisplayObject& b) { return depthOf(a, levelGr) < depthOf(b, levelGr); });
}

std::vector<Block*> blocksOf(const Group& group, bool includeBugs) {
  std::vector<Block*> blocks;
  for (const auto& object : group.children()) {
    auto* block = dynamic_cast<Block*>(object.get());
    if (!block || block->myType == BlockType::ornamentPassThrough) continue;
    if (includeBugs || block->myName != BlockName::bug) blocks.push_back(block);
  }
  return blocks;
}

std::vector<Block*> masonryOf(const LevelGroup& levelGr) {
  std::vector<Block*> blocks = levelGr.getLevelObjects();
  std::ranges::copy(levelGr.getDummyBlocks(), std::back_inserter(blocks));
  // A still block that has been made dynamic keeps its body here; `pauseBodiesIn` deals with it.
  std::erase_if(blocks, [](const Block* block) { return block->myType != BlockType::stillBlock || block->isDynamic; });
  return blocks;
}

}  // namespace

void LevelGroup::hide() {
  setVisible(false);
  for (Block* block : masonryOf(*this)) removeBody(*block);
  pauseBodiesIn(*this);
}

void LevelGroup::pauseBodiesIn(const Group& group) {
  for (const auto& object : group.children()) {
    // A block is itself a group, so the walk goes into it for the bodies of its parts and then
    // looks at its own.
    if (const Group* inner = object->asGroup()) pauseBodiesIn(*inner);
    Body* body = object->body();
    // A body that is already inactive is not noted, so `show` will not switch on what something
    // else had switched off. It also means that a second `hide` adds no duplicates.
    if (!body || body->isStatic() || !body->isActive()) continue;
    body->setActive(false);
    paused_.emplace_back(*object);
  }
}

void LevelGroup::show() {
  // Visibility stands for the whole state: a level made visible by other means would return here
  // with its bodies still off.
  if (isVisible()) return;
  setVisible(true);
  for (Block* block : masonryOf(*this)) restoreStaticPhBody(*block);
  for (const Ref<DisplayObject>& object : std::exchange(paused_, {})) {
    // An object or a body that has gone in the meantime is skipped.
    if (object && object->body()) object->body()->setActive(true);
  }
}

std::vector<Block*> LevelGroup::getLevelObjects(bool includeBugs) const { return blocksOf(*this, includeBugs); }

std::vector<Block*> LevelGroup::getDummyBlocks() const {
  return dummyGr ? blocksOf(*dummyGr, false) : std::vector<Block*>{};
}

void LevelGroup::sortLevelGr() {
  sortByDepth(*this, *this);
  if (dummyGr) sortByDepth(*dummyGr, *this);
}

Group& ChapterGroup::addHidden() {
  Group& group = add<Group>();
  group.setVisible(false);
  return group;
}

}  // namespace wz
