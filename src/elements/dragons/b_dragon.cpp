/*
 * Picks the class of a dragon: whatever is not a head becomes a tail, a head in the last level
 * becomes the one that is fed, and other heads only watch.
 */
#include "elements/dragons/b_dragon.h"

#include "elements/dragons/chamberDragon.h"
#include "elements/dragons/dragonTail.h"
#include "level_engine/gameContext.h"

namespace wz {

DragonBlock& createDragon(Group& parent, const CreateBlockArgs& args, const DragonData& dragonData) {
  if (dragonData.name != DragonLook::headLeft && dragonData.name != DragonLook::headRight) {
    return parent.add<DragonTail>(args, dragonData.name);
  }
  if (args.cell.levelNum == args.game.commonLevel().numLevels()) return parent.add<ChamberDragon>(args, dragonData);
  return parent.add<DragonHead>(args, dragonData);
}

}  // namespace wz
