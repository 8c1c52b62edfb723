/*
 * Supplies simple blocks, a dragon and a character with which the level engine can be tested
 * without the real elements. The module table maps each listed element kind to a function that
 * creates its block. Many of the engine's calls are written as lines into notes shared by the
 * whole game, so a test can read what was called and in which order. The character drives the
 * rest: its collisions take pickups, and its cell changes open the way through gates or onto
 * lifts.
 */
#include "support/level_engine/standIns.h"

#include <fmt/core.h>

#include "foundation/common/drag.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitions.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

void note(const Block& block, std::string_view what) {
  block.game().moduleState<StandInNotes>().lines.push_back(fmt::format("{}: {}", toString(block.myName), what));
}

void note(const Block& block, std::string_view what, const Block& other) {
  note(block, fmt::format("{} {}", what, toString(other.myName)));
}

Outline box(float left, float top, float right, float bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The sides lie at reach from the centre and are 2 * flat long; the corners are cut at 45 degrees.
// With 102.5 and 85 the shape is 205 wide and loses 17.5 at each corner.
BodyData octagon(float reach, float flat) {
  return {.shapes = {{.shape = {{-flat, -reach},
                                {flat, -reach},
                                {reach, -flat},
                                {reach, flat},
                                {flat, reach},
                                {-flat, reach},
                                {-reach, flat},
                                {-reach, -flat}}}}};
}

void addCellBody(Block& block, CollisionFilter filter = filterWithAll) {
  block.add<Rect>(kCellSize, kCellSize).setFillColor(Color::grey(0.5f));
  // The top 22 units have the default friction, so things standing there get a grip; the rest has
  // 0.1, so that they slide along the sides below.
  const BodyData data{.shapes = {{box(-108, -108, 108, -86), kDefaultFriction}, {box(-108, -86, 108, 106), 0.1f}}};
  addPhBody({.obj = block, .bodyData = data, .filter = filter, .isStatic = true});
}

// Notes the hooks of the element protocol.
template <class Role>
class Noting : public Role {
 public:
  Noting(Spawn spawn, const CreateBlockArgs& args) : Role(spawn, args) { this->isDynamic = true; }

  // These overrides only write their note. Role's own versions are not called, so a subclass that
  // needs more, like Crate in reset(), has to add it.
  void initBlockInMatrix() override { note(*this, "initBlockInMatrix"); }
  void goneOnCurrentMatrix() override { note(*this, "goneOnCurrentMatrix"); }
  void open() override { note(*this, "open"); }
  void reset() override { note(*this, "reset"); }
  void destroy() override { note(*this, "destroy"); }
};

template <class Base>
class Still : public Base {
 public:
  Still(Spawn spawn, const CreateBlockArgs& args) : Base(spawn, args) {
    this->myType = BlockType::stillBlock;
    // Must come after the base constructor, since Noting sets this to true. With a plain Block as
    // Base, no hooks are noted.
    this->isDynamic = false;
    addCellBody(*this);
  }
};

class Ornament : public Block {
 public:
  Ornament(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
    myType = BlockType::ornamentPassThrough;
    sortDepth = args.cellInfo.sortDepth;
    backOfSun = args.cellInfo.backOfSun;
    if (args.cellInfo.type == "lamp") myName = BlockName::lamp;
  }
};

class Axle : public Noting<Block> {
 public:
  Axle(Spawn spawn, const CreateBlockArgs& args) : Noting(spawn, args) { addCellBody(*this, filterNails); }
};

template <class Role>
class Crate : public Noting<Role> {
 public:
  Crate(Spawn spawn, const CreateBlockArgs& args) : Noting<Role>(spawn, args) {
    this->template add<Rect>(211, 211).setFillColor({0.8f, 0.5f, 0.2f});
    this->coreSize = 190;
    this->offsetInCell = {0, 4};
    dragState(*this).customGrabRotType = GrabRotType::square;
    addPhBody({.obj = *this,
               .bodyData = octagon(102.5f, 85),
               .filter = filterWithAll,
               .density = 1,
               .friction = kDefaultFriction,
               .linDamp = 2,
               .angDamp = 2,
               .fixRot = false});
  }

  // The body is made free to turn, and this restores that after a touch, whatever the drag did to
  // it.
  void touchEnd() override { this->body()->setFixedRotation(false); }

  void doCollisionGeneric(HitStrength strength) override {
    // Indexed by the enum's value, so the names must keep the order of HitStrength: value 1 gives
    // "hit medium".
    constexpr const char* kNames[] = {"low", "medium", "high", "onGlass", "fallOnCharacter"};
    note(*this, fmt::format("hit {}", kNames[static_cast<int>(strength)]));
  }

  void reset() override {
    // A transition still running would go on changing the crate after its reset.
    cancelAllTrans(*this);
    Noting<Role>::reset();
  }
};

// It never moves; its plate is a reflecting slope.
class Mirror : public Noting<MovableBlock> {
 public:
  Mirror(Spawn spawn, const CreateBlockArgs& args) : Noting(spawn, args), tilt_(args.cellInfo.rot) {}

  void initAfterPlace() override {
    // The plate is an object of its own beside the mirror and copies its position, so it can be
    // made only once the mirror is in place. As a sensor it reports contacts without blocking
    // anything.
    auto& plate = parent()->add<LevelObject>(BlockName::activeMirror, ForSun::reflective);
    plate.setPosition(position());
    plate.setRotation(tilt_);
    addPhBody({.obj = plate, .bodyShape = box(-150, -1, 150, 1), .isStatic = true, .isSensor = true});
  }

 private:
  float tilt_;
};

// Once broken, its fume waits in the cell.
class Potion : public Crate<PotionBlock> {
 public:
  using Crate::Crate;

  void initBreak() override {
    broken = true;
    body()->setActive(false);
  }
  // Breaking makes the potion free, startFly occupies it, and endFly frees it again for the next
  // object.
  bool isLooseAndFree() const override { return broken && !flyObj; }
  void startFly(MovableBlock& object) override { flyObj = object; }
  void endFly() override { flyObj = {}; }
};

// A crocodile is a solid cell; a ghost stops the character alone.
class Animal : public Noting<AnimalBlock> {
 public:
  Animal(Spawn spawn, const CreateBlockArgs& args) : Noting(spawn, args) {
    forSun = ForSun::transparent;
    // One class serves both kinds, told apart by the name that the base constructor has already
    // set.
    addCellBody(*this, myName == BlockName::ghost ? filterWithCharacter : filterWithAll);
  }

  // Rest is not stored but read from the body: whoever switches the body off puts the animal to
  // rest.
  bool isResting() const override { return !body()->isActive(); }
  void anObjWasTouched(MovableBlock& obj) override { note(*this, "anObjWasTouched", obj); }
  void objOneColumnClose(MovableBlock& obj) override { note(*this, "objOneColumnClose", obj); }
  void objAtLeast2ColsAway(MovableBlock& obj, bool veryFar) override {
    note(*this, veryFar ? "veryFar" : "twoColumnsAway", obj);
  }
  void checkInitState() override { note(*this, "checkInitState"); }
};

// It stops all but the character, with or without the key.
class Gate : public Noting<GateBlock> {
 public:
  Gate(Spawn spawn, const CreateBlockArgs& args) : Noting(spawn, args) {
    // Under this name an entrance is not what the character's enterGate() looks for, so only other
    // gates are entered there.
    if (args.cellInfo.gateType == GateType::entrance) myName = BlockName::entrance;
    addCellBody(*this, filterWithAllExceptChar);
  }

  void charEnters() override { charHasEntered = true; }
};

// A key or a sweet.
class Pickup : public Noting<Block> {
 public:
  Pickup(Spawn spawn, const CreateBlockArgs& args) : Noting(spawn, args) {
    forSun = ForSun::transparent;
    addPhBody({.obj = *this, .bodyRadius = 40, .filter = filterWithCharacter, .isStatic = true, .isSensor = true});
  }

  void take() override {
    commonLevel().moveBlockToMatrixInactive(*this);
    if (myName == BlockName::key) game().charGr().takeKey();
  }
};

// It takes its rider up at 600 ms a cell, and leaves the camera alone.
class Lift : public Noting<LiftBlock> {
 public:
  Lift(Spawn spawn, const CreateBlockArgs& args) : Noting(spawn, args), cells_(args.cellInfo.cells) {
    isMovableAuto = canChangeLevel = true;
    offsetInCell = {0, -95};
    addPhBody({.obj = *this, .bodyShape = box(-106, -10, 106, 10), .filter = filterWithCharacter, .isStatic = true});
  }

  // Plate and rider get the same distance and duration, which keeps them together: three cells
  // take 1800 ms. Marking the lift as used first makes boardLift() refuse it from then on, and the
  // rider is let off when its own move ends.
  void startLifting() override {
    used = true;
    LevelCharacter& rider = game().charGr();
    const float rise = static_cast<float>(cells_) * kCellSize;
    moveXY({.obj = *this, .y = y() - rise, .dur = cells_ * 600ms});
    moveXY({.obj = rider, .y = rider.y() - rise, .dur = cells_ * 600ms, .func = [&rider] { rider.offLift(); }});
  }

 private:
  int cells_;
};

class Dragon : public Noting<DragonBlock> {
 public:
  using Noting::Noting;

  void anObjWasTouched(MovableBlock& obj) override { note(*this, "anObjWasTouched", obj); }

  void updateProperties(DragonPosition position) override {
    // The order must match DragonPosition. The level number comes first, as in "2 current", to
    // tell the dragons of several levels apart.
    constexpr const char* kNames[] = {"next", "current", "previous", "out"};
    note(*this, fmt::format("{} {}", levelNum(), kNames[static_cast<int>(position)]));
  }
};

}  // namespace

std::span<const ElementModule> standInModules() {
  using enum ElementKind;
  // Static, because the returned span only points to the table and must stay valid after the call.
  static constexpr ElementModule kModules[] = {
      {earth, &createBlock<Still<Block>>},
      {ornamentSolid, &createBlock<Still<Noting<Block>>>},
      {ornamentPassThrough, &createBlock<Ornament>},
      {chest, &createBlock<Crate<MovableBlock>>},
      {gear, &createBlock<Crate<MovableBlock>>},
      {harp, &createBlock<Crate<MovableBlock>>},
      {potion, &createBlock<Potion>},
      {mirror, &createBlock<Mirror>},
      {nail, &createBlock<Axle>},
      {ghost, &createBlock<Animal>},
      {croc, &createBlock<Animal>},
      {gate, &createBlock<Gate>},
      {key, &createBlock<Pickup>},
      {sweet, &createBlock<Pickup>},
      {lift, &createBlock<Lift>},
      {bridge, &createBlock<Noting<BridgeBlock>>},
      {bridge_entrance, &createBlock<Noting<Block>>},
      {crocTop, &createBlock<Noting<Block>>},
      {lever, &createBlock<Noting<Block>>},
      {rack, &createBlock<Noting<Block>>},
      {rackSide, &createBlock<Noting<Block>>},
      {hatch, &createBlock<Noting<Block>>},
      {hatchBase, &createBlock<Noting<Block>>},
      {bug, &createBlock<Noting<Block>>},
  };
  return kModules;
}

DragonBlock& createStandInDragon(Group& parent, const CreateBlockArgs& args, const DragonData&) {
  return parent.add<Dragon>(args);
}

StandInCharacter::StandInCharacter(Spawn spawn, GameContext& game) : LevelCharacter(spawn, game) {
  add<Circle>(kCoreSize / 2).setFillColor({0.2f, 0.8f, 0.9f});
  // Sleep is forbidden so that the physics keeps simulating the character even when it stands
  // still. The body is complete before enterPlay() is called.
  addPhBody({.obj = *this,
             .bodyData = octagon(87, 36),
             .filter = filterCharacter,
             .density = 1,
             .friction = kDefaultFriction})
      .setSleepingAllowed(false);
  enterPlay();
}

void StandInCharacter::switchToRound() { note(*this, "switchToRound"); }

void StandInCharacter::hitByObject(MovableBlock& block, Axis axis) {
  note(*this, axis == Axis::x ? "pushed by" : "hit from above by", block);
}

void StandInCharacter::enterPotionFume(bool fromBreak) {
  note(*this, fromBreak ? "enterPotionFume fromBreak" : "enterPotionFume");
}

void StandInCharacter::collision(const CollisionEvent& event) {
  LevelCharacter::collision(event);
  auto* other = dynamic_cast<Block*>(&event.other);
  // Only the start of a contact with an active block counts; anything that is not a Block gives
  // null here.
  if (event.phase != CollisionPhase::began || !other || other->inactive) return;
  // A key touched within 200 ms of a reset stays where it is, and needs a new contact later. Other
  // blocks are taken at once.
  if (other->myName != BlockName::key || commonLevel().timeSinceReset() > 200ms) other->take();
}

void StandInCharacter::func_cellChanged(const CellChange& change) {
  cellChanges.push_back(change);
  // A key is good for its own level only, so it is dropped before the gate or lift of the new one
  // is looked at.
  if (change.changedLevel) hasKey = false;
  game().scene().updateCamera({CameraEvent::cellChanged, change.changedLevel, change.changedRow});
  if (commonLevel().currLevelIsRunner()) {
    boardLift();
  } else {
    enterGate();
  }
}

void StandInCharacter::enterGate() {
  // The cast relies on the module table, where the gate kind creates a GateBlock. No gate, or one
  // entered before, ends the call, so the steps below run once for each entry.
  auto* gate = static_cast<GateBlock*>(commonLevel().getBlockTypeAt(cell).find(BlockName::gate));
  if (!gate || gate->charHasEntered) return;
  gate->charEnters();
  commonLevel().setTrapped(false);
  // A potion that still held the character would never count as loose and free again.
  for (PotionBlock* potion : commonLevel().getAll<PotionBlock>(BlockName::potion)) {
    if (potion->flyObj.get() == this) potion->endFly();
  }
}

void StandInCharacter::boardLift() {
  auto* lift = static_cast<LiftBlock*>(commonLevel().getNeighbour(*this, Side::bottom).find(BlockName::lift));
  if (onLift || !lift || lift->used) return;
  // The order matters. Drag and body are stopped first, so that neither works against the lift's
  // transition. Then the character is put in its cell, because startLifting() computes the goal
  // from the rider's current y; placing it later would spoil the height.
  forceStopTouch(*this);
  setTouchEnabled(false);
  stopBody();
  body()->setActive(false);
  commonLevel().placeBlockByCell(*this);
  onLift = true;
  lift->startLifting();
}

// Undoes what boardLift() switched off; the lift calls it at the end of the ride.
void StandInCharacter::offLift() {
  onLift = false;
  setTouchEnabled(true);
  body()->setActive(true);
}

void StandInCharacter::reset() {
  // Stops a ride under way before its flag is cleared, so that the old move can't carry on after
  // the reset.
  cancelAllTrans(*this);
  hasKey = onLift = false;
  objToFollow = {};
  endFlyTime.reset();
}

}  // namespace wz
