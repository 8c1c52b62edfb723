/*
 * Joins seated gears to neighbouring gears and racks with physics joints, and decides which gears
 * may turn. A gear comes in through checkAttachToNail and is meshed once it has arrived on its
 * axle. From then on enterFrame drops the joints of racks that have slid out of reach and, where
 * the level allows it, joins racks that have come within reach. gearJoints_ holds the joints by
 * level and is also the graph that isDriven searches.
 */
#include "elements/gears/gearsCommon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "elements/gears/b_gear.h"
#include "elements/gears/b_nail.h"
#include "elements/gears/b_rack.h"
#include "elements/gears/gearTeeth.h"
#include "level_engine/gameContext.h"
#include "runtime/physics/body.h"
#include "runtime/physics/units.h"

namespace wz {
namespace {

// A search that goes deeper has gone round a ring of gears, which counts as driven.
constexpr int kMaxDriveDepth = 20;

struct Mesh {
  GearJoint joint;
  Ref<Gear> gear;
  Ref<Block> other;  // a gear or a rack
};
using Meshes = std::vector<Mesh>;

// Follows the joints, through racks too, until it meets a gear with a motor on its own axle.
// cameFrom stops it from turning straight back: without that, two idle gears would pass the search
// to and fro beyond the depth limit and count as driven.
bool isDriven(const Meshes& meshes, const Block& block, const Block* cameFrom = nullptr, int depth = 1) {
  if (depth > kMaxDriveDepth) return true;
  if (block.myName == BlockName::gear && static_cast<const Gear&>(block).pivotN.motorSpeed() != 0) return true;
  return std::ranges::any_of(meshes, [&](const Mesh& mesh) {
    const Block* gear = mesh.gear.get();
    const Block* other = mesh.other.get();
    const Block* next = gear == &block ? other : other == &block ? gear : nullptr;
    return next && next != cameFrom && isDriven(meshes, *next, &block, depth + 1);
  });
}

// `limits`, widened to all that the rack's gears can drive it through.
JointLimits widenedByGears(JointLimits limits, const Rack& rack, const Meshes& meshes) {
  // In a wide level, a rack starting in column 4 gets -1 to 2 cells from a gear in column 5 and 1
  // to 4 from one in column 7, so -1 to 4 in all.
  for (const Mesh& mesh : meshes) {
    if (mesh.other.get() != &rack) continue;
    const JointLimits range = rack.rangeOf(*mesh.gear->myNail);
    limits = {std::min(limits.lower, range.lower), std::max(limits.upper, range.upper)};
  }
  return limits;
}

class GearsCommon : public GearTrains {
 public:
  explicit GearsCommon(const CommonLevel& level) : level_(level) {}

  void initLevel(int levelNum) override { checkCreateJointsAtStart(levelNum); }
  void resetLevel(int levelNum) override;
  void destroyLevel(int levelNum) override { resetLevel(levelNum); }
  void checkCreateJointsAtStart(int levelNum) override;
  void enterFrame(int levelNum) override;
  void checkAttachToNail(Block& gear) override;

 private:
  std::vector<Gear*> seatedGears(int levelNum) const;
  std::vector<Rack*> racks(int levelNum) const { return level_.getAll<Rack>(BlockName::rack, {.levelNum = levelNum}); }

  // Each answers whether it made or removed a joint.
  bool meshWithGears(Gear& gear);
  bool meshWithRacks(Gear& gear);
  bool removeFarRackJoints(Rack& rack);

  void meshWithRack(Gear& gear, Rack& rack);
  void updateGearDrive(int levelNum);

  const CommonLevel& level_;
  std::map<int, Meshes> gearJoints_;  // by level
};

void GearsCommon::resetLevel(int levelNum) {
  for (Mesh& mesh : gearJoints_[levelNum]) mesh.joint.remove();
  gearJoints_.erase(levelNum);
}

void GearsCommon::checkCreateJointsAtStart(int levelNum) {
  for (Block* gear : level_.getAllBlocksWithTargetName(BlockName::gear, {.levelNum = levelNum})) {
    checkAttachToNail(*gear);
  }
}

void GearsCommon::checkAttachToNail(Block& block) {
  auto& gear = static_cast<Gear&>(block);
  auto* nail = static_cast<Nail*>(level_.getBlockTypeAt(gear.cell).find(BlockName::nail));
  if (gear.isTaken || !nail || nail->isTaken) return;
  gear.attachToNail(*nail, [this, &gear] {
    // Its level may have dropped out of the matrices while it glided.
    if (!level_.getMatrixFromLevel(gear.levelNum())) return;
    const bool withGears = meshWithGears(gear);
    // meshWithRacks comes first so that || cannot skip it. A gear that meshes with nothing keeps
    // the free rotation attachToNail gave it.
    if (meshWithRacks(gear) || withGears) updateGearDrive(gear.levelNum());
  });
}

void GearsCommon::enterFrame(int levelNum) {
  bool changed = false;
  // |= makes the call even when changed is already true; || would leave the later racks unvisited.
  for (Rack* rack : racks(levelNum)) changed |= removeFarRackJoints(*rack);
  if (level_.table(levelNum).racksCanActivateGears) {
    for (Gear* gear : seatedGears(levelNum)) changed |= meshWithRacks(*gear);
  }
  if (changed) updateGearDrive(levelNum);
}

std::vector<Gear*> GearsCommon::seatedGears(int levelNum) const {
  std::vector<Gear*> gears;
  // Asking the axles leaves out gears still gliding, as myGear is set only on arrival.
  for (const Nail* nail : level_.getAll<Nail>(BlockName::nail, {.levelNum = levelNum})) {
    if (nail->myGear) gears.push_back(nail->myGear.get());
  }
  return gears;
}

bool GearsCommon::meshWithGears(Gear& gear) {
  bool meshed = false;
  for (Gear* other : seatedGears(gear.levelNum())) {
    const float distance = (other->myNail->position() - gear.myNail->position()).length();
    // Axles 210 to 230 apart mesh. The new gear is itself in the list, but its distance of 0 rules
    // it out.
    if (std::abs(distance - 2 * kPitchRadius) > kMeshTolerance) continue;
    gear.setRotation(gear.rotation() + turnToFitGear(gear.pose(), other->pose()));
    gearJoints_[gear.levelNum()].push_back({GearJoint::create(gear.pivotN, other->pivotN, 1), gear, other});
    meshed = true;
  }
  return meshed;
}

bool GearsCommon::meshWithRacks(Gear& gear) {
  bool meshed = false;
  for (Rack* rack : racks(gear.levelNum())) {
    if (!rack->runsPast(*gear.myNail) || !rack->isInReach(gear.myNail->position())) continue;
    const auto joinsBoth = [&](const Mesh& mesh) { return mesh.gear.get() == &gear && mesh.other.get() == rack; };
    // enterFrame can ask this every tick, so a pair already joined is passed over, or joints would
    // pile up.
    if (std::ranges::any_of(gearJoints_[gear.levelNum()], joinsBoth)) continue;
    meshWithRack(gear, *rack);
    meshed = true;
  }
  return meshed;
}

void GearsCommon::meshWithRack(Gear& gear, Rack& rack) {
  Meshes& meshes = gearJoints_[gear.levelNum()];
  const Nail& nail = *gear.myNail;
  // The new mesh is not in the list yet, so its range goes in as the starting value. Setting
  // limits also stops a settling glide, which would otherwise work against the gear.
  rack.setRackLimits(widenedByGears(rack.rangeOf(nail), rack, meshes));

  const float sign = rack.sideSign(nail.position());
  gear.body()->setAngularVelocity(0);
  gear.setRotation(gear.rotation() + turnToFitRack(gear.rotation(), rack.fromFirstTooth(nail.position()), sign));
  // The rack travels one pitch radius for each radian.
  meshes.push_back({GearJoint::create(gear.pivotN, rack.piston(), sign * kUnitsPerMetre / kPitchRadius), gear, rack});
}

bool GearsCommon::removeFarRackJoints(Rack& rack) {
  Meshes& meshes = gearJoints_[rack.levelNum()];
  const auto drivesRack = [&](const Mesh& mesh) { return mesh.other.get() == &rack; };
  for (Mesh& mesh : meshes) {
    if (drivesRack(mesh) && !rack.isInReach(mesh.gear->myNail->position())) mesh.joint.remove();
  }
  // Erases the meshes whose joints were just removed. If there are none, the rack's limits still
  // hold.
  if (std::erase_if(meshes, [&](const Mesh& mesh) { return drivesRack(mesh) && !mesh.joint; }) == 0) return false;

  if (std::ranges::any_of(meshes, drivesRack)) {
    rack.setRackLimits(widenedByGears({}, rack, meshes));
  } else {
    rack.settle();
  }
  return true;
}

void GearsCommon::updateGearDrive(int levelNum) {
  // One joint can drive or cut off a whole train, so each seated gear is judged again, and those
  // without a drive are kept from turning.
  for (Gear* gear : seatedGears(levelNum)) gear->body()->setFixedRotation(!isDriven(gearJoints_[levelNum], *gear));
}

}  // namespace

// The result keeps a reference to the game's CommonLevel, which must outlive it.
std::unique_ptr<GearTrains> createGearTrains(GameContext& game) {
  return std::make_unique<GearsCommon>(game.commonLevel());
}

}  // namespace wz
