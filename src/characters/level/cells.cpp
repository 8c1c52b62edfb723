// What the level character does on arriving in a cell: new levels, lifts, gates and the final chamber.
#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "foundation/common/drag.h"
#include "foundation/common/transitions.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "runtime/physics/body.h"

namespace wz {
namespace {

constexpr float kEntryPush = 16;         // newtons, for a character that arrives with no speed of its own
constexpr float kNoPushFromSpeed = 600;  // content units a second

constexpr int kChamberFloorRow = kMaxRows - 1;
// On its way down into the chamber it looks right, left and down, in the three rows above the floor.
constexpr Vec2 kChamberGlances[] = {{500, 0}, {-500, 0}, {0, 500}};
constexpr int kFirstGlanceRow = kChamberFloorRow - static_cast<int>(std::size(kChamberGlances));

constexpr Ms kBoardingTime = 150ms;
constexpr Ms kRidePollTime = 50ms;
constexpr TransIndex kRidePollSlot = alphaTransIndex;
constexpr float kUprightWithinDeg = 2;

constexpr int kFirstChapterWithMirrors = 4;
constexpr float kClimbHeight = 100;

}  // namespace

void Character::func_cellChanged(const CellChange& change) {
  if (touchedChamberGround_) return checkChamberExits();

  const CommonLevel& level = commonLevel();
  const bool onRunner = level.currLevelIsRunner();
  if (change.changedLevel || (change.changedRow && onRunner)) {
    game().scene().updateCamera(
        {.from = CameraEvent::cellChanged, .changedLevel = change.changedLevel, .changedRow = change.changedRow});
  }
  if (change.changedLevel) enterLevel();
  if (level.inLastLevel()) fallThroughChamber();

  if (onRunner) {
    Block* lift = level.getNeighbour(*this, Side::bottom).find(BlockName::lift);
    if (lift && !onLift) boardLift(static_cast<LiftBlock&>(*lift));
    return;
  }
  takeTouchedKey();
  const std::optional<Cell>& exit = level.activeTable().exitCell;
  if (exit && exit->row == cell.row && exit->column == cell.column) enterGate();
  if (change.changedRow && isClimbingMirror()) forceStopTouch(*this, {.callTouchEnd = true});
}

void Character::enterLevel() {
  const LevelTable& table = commonLevel().activeTable();
  if (!table.isRunner && (table.side == Side::left || table.side == Side::right)) pushIntoPuzzle(table.side);
  hasKey = false;
  anims_.animating = false;
  unfollowObj();
}

// However it came, it ends up a little way inside. Letting go stops a dragged character, so it gets the full push.
// The camera frames the puzzle and no longer follows the cage, which is put back around the character first: pushed
// against a wall it pressed on, the character would be driven into it.
void Character::pushIntoPuzzle(Side side) {
  const float arrivedWith = velocity().x;
  forceStopTouch(*this, {.callTouchEnd = true});
  game().scene().forceCagePosition();
  const float force = kEntryPush * std::max(0.f, 1 - std::abs(velocity().x) / kNoPushFromSpeed);
  const bool leftward = arrivedWith == 0 ? side == Side::left : arrivedWith < 0;
  body()->setLinearVelocity({0, velocity().y});
  body()->applyForce({leftward ? -force : force, 0});
}

// ---- The final chamber

void Character::fallThroughChamber() {
  const CommonLevel& level = commonLevel();
  const int before = level.activeLevelNum - 1;
  const bool startedHere = !level.hasLevel(before) || level.table(before).isEmpty;
  if (cell.row == 1 || (cell.row == 2 && startedHere)) {
    game().chamber().onEnter();
    be(Feeling::superHappy);
    followObj({.obj = activeDragon(), .withTrans = true, .reset = GazeReset::hard});
  } else if (cell.row == kChamberFloorRow) {
    touchedChamberGround_ = true;
    game().chamber().charTouchedGround();
  } else if (cell.row >= kFirstGlanceRow && cell.row < kChamberFloorRow) {
    const Vec2 offset = kChamberGlances[cell.row - kFirstGlanceRow];
    followObj({.objX = offset.x, .objY = offset.y, .withTrans = true, .force = true});
  }
}

void Character::checkChamberExits() {
  if (cell.column != 1 && cell.column != kMaxColumns) return;
  game().chamber().charEnteredExit(cell.column == 1 ? Side::left : Side::right);
  startGlow();
}

// ---- Lifts

void Character::boardLift(LiftBlock& lift) {
  if (lift.used) return;
  forceStopTouch(*this, {.callTouchEnd = true});
  setTouchEnabled(false);
  stopBody();
  cancelTrans(*this, moveXTransIndex);
  cancelTrans(*this, moveYTransIndex);
  body()->setActive(false);

  const Vec2 seat = commonLevel().cellToXY(neighbourOf(lift.cell, Side::top)) + offsetInCell;
  game().scene().holdCageOnLift(seat.x - x());
  moveXY({.obj = *this, .x = seat.x, .y = seat.y, .dur = kBoardingTime, .func = [this, lift = Ref(lift)] {
            onLift = true;
            waitToRide(lift);
          }});
}

// The ride starts once it has come to rest and stood up.
void Character::waitToRide(const Ref<LiftBlock>& lift) {
  const auto check = [this, lift] {
    if (!lift) return offLift();
    if (bodyState() != BodyState::oval) return waitToRide(lift);
    if (std::abs(rotation()) > kUprightWithinDeg) {
      // Standing askew, with its stop gone unheeded, it would wait for ever.
      if (!isMoving && !transActive(*this, rotTransIndex)) stopMovingRelative();
      return waitToRide(lift);
    }
    beInMood(Mood::positive, {.obj = lift, .excludeSilly = true});
    lift->startLifting();
  };
  waitTrans({.obj = *this, .transIndex = kRidePollSlot, .del = kRidePollTime, .func = check});
}

void Character::offLift() {
  setTouchEnabled(true);
  onLift = false;
  body()->setActive(true);
  game().scene().holdCageOnLift(std::nullopt);
  cancelTrans(*this, moveTransIndex);
  cancelTrans(*this, kRidePollSlot);
}

// ---- Puzzles

void Character::enterGate() {
  CommonLevel& level = commonLevel();
  auto* gate = static_cast<GateBlock*>(level.getBlockTypeAt(cell).find(BlockName::gate));
  if (!gate || gate->charHasEntered) return;

  gate->charEnters();
  if (!level.inLastLevel()) game().scene().updateCamera({.from = CameraEvent::enterGate});
  beInMood(Mood::positive, {.veryPositive = true});
  startGlow();
  forceStopTouch(*this, {.callTouchEnd = true});
  level.setTrapped(false);
  for (PotionBlock* potion : level.getAll<PotionBlock>(BlockName::potion, {.levelNum = levelNum()})) {
    if (potion->flyObj.get() == this) return potion->endFly();
  }
}

// A drag could haul it up the slope of a mirror and over the cart.
bool Character::isClimbingMirror() const {
  const CommonLevel& level = commonLevel();
  if (!isFocus() || level.activeChapterNum < kFirstChapterWithMirrors || touchStartY_ - y() <= kClimbHeight)
    return false;
  return level.isBlockAtRegion(BlockName::mirror, {.region = {{cell.row, cell.row + 1}, cell.column}});
}

}  // namespace wz
