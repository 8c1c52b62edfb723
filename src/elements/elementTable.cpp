/*
 * Ties each kind of element to the function that creates its block, for the factory to look up.
 * Most rows use the createBlock template with the block's class, while bugs have a function of
 * their own. Dragons and gear trains have no row: their functions sit beside the list in the
 * table.
 */
#include "elements/elementTable.h"

#include <vector>

#include "elements/bridges/b_bridge.h"
#include "elements/bridges/b_bridge_entrance.h"
#include "elements/collectibles/b_bug.h"
#include "elements/collectibles/b_sweet.h"
#include "elements/crate/b_chest.h"
#include "elements/croc/b_croc.h"
#include "elements/croc/b_crocTop.h"
#include "elements/dragons/b_dragon.h"
#include "elements/gates/b_gate.h"
#include "elements/gates/b_key.h"
#include "elements/gears/b_gear.h"
#include "elements/gears/b_nail.h"
#include "elements/gears/b_rack.h"
#include "elements/gears/gearsCommon.h"
#include "elements/ghost/b_ghost.h"
#include "elements/harp/b_harp.h"
#include "elements/hatches/b_hatch.h"
#include "elements/hatches/b_lever.h"
#include "elements/lift/b_lift.h"
#include "elements/masonry/b_earth.h"
#include "elements/masonry/b_ornamentPassThrough.h"
#include "elements/masonry/b_ornamentSolid.h"
#include "elements/mirror/b_mirror.h"
#include "elements/potion/b_potion.h"

namespace wz {

// The table is built on the first call and shared by all later ones. Both statics last until the
// program ends, so callers may keep the reference.
const ElementTable& elementTable() {
  // Rows hold function addresses only, so building the list creates no block. Class and kind may
  // differ in name, as with bridge_entrance and Drawbridge or mirror and MirrorCart. A new kind of
  // block needs its include above and a row here.
  static const std::vector<ElementModule> kModules{
      // Masonry, scenery and the crate.
      {ElementKind::earth, &createBlock<Earth>},
      {ElementKind::ornamentPassThrough, &createBlock<OrnamentPassThrough>},
      {ElementKind::ornamentSolid, &createBlock<OrnamentSolid>},
      {ElementKind::chest, &createBlock<Chest>},

      // Machines.
      {ElementKind::nail, &createBlock<Nail>},
      {ElementKind::gear, &createBlock<Gear>},
      {ElementKind::rack, &createBlock<Rack>},
      {ElementKind::rackSide, &createBlock<RackSide>},
      {ElementKind::lever, &createBlock<Lever>},
      {ElementKind::hatch, &createBlock<Hatch>},
      {ElementKind::hatchBase, &createBlock<HatchBase>},

      // Gates, bridges and the lift.
      {ElementKind::key, &createBlock<GateKey>},
      {ElementKind::gate, &createBlock<Gate>},
      {ElementKind::bridge, &createBlock<Bridge>},
      {ElementKind::bridge_entrance, &createBlock<Drawbridge>},
      {ElementKind::lift, &createBlock<Lift>},

      // Creatures and light.
      {ElementKind::harp, &createBlock<Harp>},
      {ElementKind::croc, &createBlock<Croc>},
      {ElementKind::crocTop, &createBlock<CrocTop>},
      {ElementKind::mirror, &createBlock<MirrorCart>},
      {ElementKind::ghost, &createBlock<Ghost>},
      {ElementKind::potion, &createBlock<Potion>},

      // Collectibles.
      {ElementKind::sweet, &createBlock<Sweet>},
      {ElementKind::bug, &createBug},
  };
  // Must come after kModules, which its initializer reads. The designated fields have to keep the
  // order in which ElementTable declares them, or this won't compile.
  static const ElementTable kTable{
      .modules = kModules,
      .createDragon = &createDragon,

      .createGearTrains = &createGearTrains,
  };
  return kTable;
}

}  // namespace wz
