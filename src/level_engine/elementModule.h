#pragma once

#include <memory>
#include <span>

#include "level_engine/block.h"
#include "level_engine/gameHooks.h"

namespace wz {

class DragonBlock;
struct DragonData;

// How the block factory makes one kind of element.
struct ElementModule {
  ElementKind kind;
  Block& (*createBlock)(Group& parent, const CreateBlockArgs& args);
};

// For a class whose constructor takes `(Spawn, const CreateBlockArgs&)`: `{ElementKind::chest, &createBlock<Chest>}`.
template <class T>
Block& createBlock(Group& parent, const CreateBlockArgs& args) {
  return parent.add<T>(args);
}

// The one way in which the elements reach the level engine. A kind without a module is logged and builds nothing.
struct ElementTable {
  std::span<const ElementModule> modules{};
  DragonBlock& (*createDragon)(Group& parent, const CreateBlockArgs& args, const DragonData& dragonData) = nullptr;
  std::unique_ptr<GearTrains> (*createGearTrains)(GameContext& game) = nullptr;
};

}  // namespace wz
