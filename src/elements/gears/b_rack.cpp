#include "elements/gears/b_rack.h"

#include <algorithm>
#include <cmath>

#include "elements/cellBody.h"
#include "elements/gears/b_gearSprite.h"
#include "elements/gears/gearTeeth.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"

namespace wz {
namespace {

constexpr float kOverlap = 2;  // of its two pictures
constexpr float kFirstToothOffset = -97;
constexpr float kActiveLength = 19 * kCircularPitch;     // from the first tooth to the last
constexpr float kGearMaxOffset = 4.8f * kCircularPitch;  // beyond either, a gear still catches

constexpr float kLinearDamping = 8;
constexpr float kEndFriction = 0.05f;  // of a vertical rack

constexpr Ms kSettleTime = 80ms;
constexpr float kPlay = 4;             // of a settled rack, each way, within its cells
constexpr float kPlayUnderHatch = 16;  // downward, so that the hatch and not the rack bears the load

constexpr int kMoveCheckPeriod = 5;  // ticks
constexpr float kAudibleMove = 1;    // content units in that time
constexpr Ms kQuietAfterReset = 200ms;

constexpr float kRackSideSize = 30;
constexpr Spring kRackSideWeld{.frequency = 100, .dampingRatio = 1};

// How far its body reaches back along its axis from the rack's position, the centre of its first cell.
constexpr float kHorizontalReachBack = 108;
constexpr float kVerticalReachBack = 106;

BodyData horizontalBody() {
  constexpr float back = -kHorizontalReachBack;
  return {.shapes = {{boxOutline({back, -108, 324, -88}), kDefaultFriction},
                     {boxOutline({back, -88, 324, 84}), 0},
                     {boxOutline({back, 84, 324, 104}), 0}}};
}

BodyData verticalBody() {
  return {.shapes = {{boxOutline({-100, -kVerticalReachBack, 100, -86}), kEndFriction},
                     {boxOutline({-100, -86, 100, 303}), 0},
                     {boxOutline({-100, 303, 100, 323}), kEndFriction}}};
}

}  // namespace

Rack::Rack(Spawn spawn, const CreateBlockArgs& args)
    : Block(spawn, args), isVertical_(args.cellInfo.direction == RackDirection::vertical) {
  isDynamic = true;
  isMovableAuto = true;
  addPictures();
  addPhBody({.obj = *this,
             .bodyData = isVertical_ ? verticalBody() : horizontalBody(),
             .filter = filterRack,
             .density = 1,
             .bounce = 0,
             .linDamp = kLinearDamping});
  body()->setGravityScale(0);
  loadSounds(*this, gearSoundsDir, {{"rack_moving"}}, {.loadSoundsOnly = true});
}

void Rack::addPictures() {
  for (const bool isSecond : {false, true}) {
    DisplayObject& half = b_gearSprite.createSingleObj(*this, "rack");
    half.setSize(half.size() + Vec2{kOverlap, 0});
    if (isVertical_) half.setRotation(90);
    if (!isSecond) continue;
    half.setXScale(-1);
    half.setPosition((isVertical_ ? Vec2{0, 1} : Vec2{1, 0}) * (kCellSize - kOverlap));
  }
}

void Rack::initAfterPlace() {
  LevelObject* rackBox = game().levelGr(levelNum()).rackBox.get();
  if (!rackBox) return;  // only puzzles have one
  const Vec2 axis = isVertical_ ? Vec2{0, 1} : Vec2{1, 0};
  piston_ = PistonJoint::create(*rackBox, *this, position(), axis);
  piston_.setLimits(JointLimits{});
  prevPos_ = along(position());
}

// ---- Where gears can drive it

bool Rack::runsPast(const Block& nail) const {
  return std::abs(std::abs(across(nail.position() - position())) - kCellSize) < kMeshTolerance;
}

float Rack::fromFirstTooth(Vec2 point) const { return along(point - position()) - kFirstToothOffset; }

bool Rack::isInReach(Vec2 gearCentre) const {
  const float distance = fromFirstTooth(gearCentre);
  return distance >= -kGearMaxOffset && distance <= kActiveLength + kGearMaxOffset;
}

float Rack::sideSign(Vec2 gearCentre) const {
  const bool isLeftOrAbove = across(gearCentre) < across(position());
  return isLeftOrAbove == isVertical_ ? -1 : 1;
}

JointLimits Rack::rangeOf(const Block& nail) const {
  const LevelTable& table = commonLevel().table(levelNum());
  const int nailAt = isVertical_ ? nail.cell.row : nail.cell.column;
  const int startAt = isVertical_ ? initCell.row : initCell.column;
  const int lastCell = isVertical_ ? table.numRows : table.numColumns;
  const auto translationTo = [&](int place) { return static_cast<float>(place - startAt) * kCellSize; };
  return {translationTo(std::max(nailAt - 2, 1)), translationTo(std::min(nailAt + 1, lastCell - 1))};
}

// ---- Limits

void Rack::setRackLimits(JointLimits limits) {
  cancelTrans(*this, moveTransIndex);
  piston_.setLimits(JointLimits{limits.lower, std::max(limits.lower, limits.upper)});
}

void Rack::settle() {
  // It may go on the way it was going, but not back.
  const bool goesUpOrLeft = along(velocity()) < 0;
  JointLimits limits = *piston_.limits();
  (goesUpOrLeft ? limits.upper : limits.lower) = piston_.translation();
  setRackLimits(limits);

  const auto hold = [this, wasRising = isVertical_ && goesUpOrLeft] {
    const float here = piston_.translation();
    // Back towards its first end it gives only up to the edge of its cell, where every block stops short: a piece
    // whose centre has crossed into the cell beyond must hang past the rim, or the drag that the hole ends leaves it
    // standing on the rack.
    const float reachBack = isVertical_ ? kVerticalReachBack : kHorizontalReachBack;
    const float playBack = std::min(kPlay, kCellSize / 2 - reachBack);
    const float playDown = wasRising && carriesLoadOntoClosedHatch() ? kPlayUnderHatch : kPlay;
    piston_.setLimits(JointLimits{here - playBack, here + playDown});
  };
  const Vec2 centre = commonLevel().cellToXY(cell);
  moveXY({.obj = *this, .x = centre.x, .y = centre.y, .dur = kSettleTime, .func = hold});
}

bool Rack::carriesLoadOntoClosedHatch() const {
  if (cell.row < 3) return false;
  const CellBlocks above = commonLevel().getNeighbour(*this, Side::top);
  const auto isLoad = [](const Block* block) {
    return block->myName != BlockName::hatch && block->myName != BlockName::hatchBase;
  };
  return std::ranges::any_of(above, &Block::isClosedHatch) && std::ranges::any_of(above, isLoad);
}

void Rack::reset() { setRackLimits({}); }

// ---- Every tick

void Rack::func_enterFrameFunctions() {
  if (frameCount % kMoveCheckPeriod == 0) {
    rackPlayMovingSound(std::abs(along(position()) - prevPos_) > kAudibleMove);
    prevPos_ = along(position());
  }
  // A piston gives a little under load.
  isVertical_ ? setX(positionAtStart.x) : setY(positionAtStart.y);
}

void Rack::rackPlayMovingSound(bool moving) {
  if (!moving) return stopSound(*this, "rack_moving");
  if (isSoundPlaying(*this, "rack_moving") || !isWithinEarshot()) return;
  if (commonLevel().timeSinceReset() > kQuietAfterReset) playSound(*this, "rack_moving", {.stopCurrent = true});
}

// ---- The second cell

RackSide::RackSide(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
  isDynamic = true;
  isMovableAuto = true;
  coreSize = kRackSideSize;
  defVisible = false;
  setVisible(false);
  addPhBody({.obj = *this,
             .bodyShape = boxOutline(Bounds::around({}, {kRackSideSize, kRackSideSize})),
             .filter = filterWithNone,
             .density = 1});
  body()->setGravityScale(0);
  body()->setActive(false);
}

void RackSide::initBlockInMatrix() {
  body()->setActive(true);
  for (Rack* rack : commonLevel().getAll<Rack>(BlockName::rack, {.levelNum = levelNum()})) {
    if (rack->secondCell() != cell) continue;
    WeldJoint::create(*rack, *this, position(), kRackSideWeld);
    return;
  }
}

}  // namespace wz
