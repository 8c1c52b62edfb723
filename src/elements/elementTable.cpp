#include "elements/elementTable.h"

#include <vector>

namespace wz {

const ElementTable& elementTable() {
  static const std::vector<ElementModule> kModules{
      // Masonry and scenery.

      // Machines.

      // Gates, bridges and the lift.

      // Creatures and light.

      // Collectibles.
  };
  static const ElementTable kTable{
      .modules = kModules,
      .createDragon = nullptr,

      .createGearTrains = nullptr,
  };
  return kTable;
}

}  // namespace wz
