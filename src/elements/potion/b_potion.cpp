/*
 * Handles a potion bottle from its intact state to its breaking and its return to the start.
 * initBreak only records where and in which row the bottle broke; the next frame pass calls
 * shatter, which swaps the bottle for shards and fumes. The fumes then lift a loose piece found in
 * the cell, or glide to the cell's centre if there is none. Both steps rely on broken and on the
 * body's active state, and reset clears what they leave behind.
 */
#include "elements/potion/b_potion.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "elements/potion/b_potionSprite.h"
#include "elements/potion/potionShards.h"
#include "foundation/common/drag.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/display/emitter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kRestingDepth = 10;  // below its cell's centre
constexpr float kDamping = 2;
constexpr Vec2 kInnerFumePlace{0, 30};
constexpr float kMaskScale = 2;

constexpr float kCrumple = 15;  // how far it sinks as it breaks
constexpr Ms kInnerFadeAlone = 800ms;
constexpr Ms kInnerFadeCarrying = 1300ms;
constexpr int kStartlesWithinColumns = 3;

BodyData physicsData() {
  // clang-format off
  return {.shapes = {
      {{{24.5, -102.5}, {36.5, -83.5}, {35.5, -54.5}, {-37.5, -53.5}, {-37.5, -82.5}, {-25.5, -102.5}}},
      {{{-81.5, 33.5}, {-74.5, -17.5}, {-55.5, -41.5}, {-37.5, -53.5},
        {53.5, 82.5}, {-38.5, 93.5}, {-56.5, 80.5}, {-73.5, 61.5}}},
      {{{80.5, 7.5}, {80.5, 39.5}, {71.5, 62.5}, {53.5, 82.5},
        {-37.5, -53.5}, {35.5, -54.5}, {53.5, -42.5}, {72.5, -19.5}}},
      {{{-74.5, -17.5}, {-81.5, 33.5}, {-82.5, 7.5}}},
      {{{-28.5, 98.5}, {-38.5, 93.5}, {53.5, 82.5}, {41.5, 91.5}, {26.5, 98.5}, {9.5, 102.5}, {-12.5, 102.5}}}}};
  // clang-format on
}

// Not a gear that has found its axle.
bool isLoosePiece(const Block& block) { return block.isMovable() && !block.isTaken && !block.body()->isSensor(); }

}  // namespace

Potion::Potion(Spawn spawn, const CreateBlockArgs& args)
    : PotionBlock(spawn, args),
      fumeIn_(add<Group>()),
      bottle_(b_potionSprite.createSingleObj(*this, "potion_full")),
      fumeOut_(add<Group>()),
      dummyWall_(add<Group>()) {
  fumeIn_.setPosition(kInnerFumePlace);
  isRoundShaped = true;
  offsetInCell.y = kRestingDepth;
  collisionProps = {.minVelocityHitX = 700, .minVelocityHitY = 600};
  addPhBody({.obj = *this,
             .bodyData = physicsData(),
             .filter = filterWithAll,
             .friction = kDefaultFriction,
             .bounce = 0,
             .linDamp = kDamping,
             .angDamp = kDamping,
             .fixRot = false,
             .fixRotTouched = true});
  body()->setSleepingAllowed(false);
  loadSounds(*this, args.soundsDir(),
             {{"potion_break1"},
              {"potion_break2"},
              {"potion_break3"},
              {"potion_fume"},
              {"slide1", "potion_slide.mp3"},
              {"collisionLow", "glass_hit.mp3", soundsCommonDir}},
             {.loadSoundsOnly = true});
}

void Potion::initBlockInMatrix() {
  fumeIn_.add<Emitter>(potionDir + "em_potion_inner.json");
  // The mask is moved back by the group's own offset: the group sits at (0, 30) and the mask at
  // (0, -30) within it, so the mask is centred on the bottle.
  fumeIn_.setMask(potionDir + "mask_fume.jpg").pose = {.position = -kInnerFumePlace, .scale = {kMaskScale, kMaskScale}};
}

// The body is created with its rotation fixed while touched; this lets the bottle tip again once
// it is let go.
void Potion::touchEnd() { body()->setFixedRotation(false); }

// Each hit is passed on as a low one, since the low hit is the only collision sound loaded for the
// bottle.
void Potion::doCollisionGeneric(HitStrength) { MovableBlock::doCollisionGeneric(HitStrength::low); }

void Potion::func_enterFrameFunctions() {
  onSlideGeneric();
  // An active body on a broken bottle means that shatter has not run yet. It switches the body
  // off, so it runs once for each break, and later frames go to the branch that keeps the outer
  // fume on the lifted piece.
  if (broken && body()->isActive()) {
    shatter();
  } else if (flyObj && myTimer_.active()) {
    fumeOut_.setPosition(flyObj->position());
  }
}

// Stops the timer and the running moves first, so that none of them can change the parts after
// they are put back.
void Potion::reset() {
  myTimer_.cancel();
  for (DisplayObject* part : std::initializer_list<DisplayObject*>{this, &bottle_, &fumeIn_, &fumeOut_, &dummyWall_}) {
    cancelAllTrans(part);
    part->setAlpha(1);
    part->setRotation(0);
    part->skipInterpolation();
  }
  // Unseen until it is back on its start cell.
  setAlpha(0);
  bottle_.setPosition({});
  // Gliding and a change of row both move the inner fume, so its place must be restored.
  fumeIn_.setPosition(kInnerFumePlace);
  fumeOut_.removeChildren();
  removeBody(dummyWall_);
  body()->setFixedRotation(false);
  flyObj = {};
  broken = false;
}

// ---- Breaking

bool Potion::isLooseAndFree() const { return broken && !body()->isActive() && !flyObj; }

// The bottle bursts in the frame pass that follows, once every piece is listed in its cell.
void Potion::initBreak() {
  // A further hit before the reset changes nothing, and the first break position is kept.
  if (std::exchange(broken, true)) return;
  // The body stays active until shatter runs and may still move, so the place is remembered here.
  positionOnBreak_ = position();
  forceStopTouch(*this, {.callTouchEnd = true});
  setTouchEnabled(false);
  isMoving = false;
  cancelAllTrans(*this);
  const bool hitsPiece = std::ranges::any_of(commonLevel().getNeighbour(*this, Side::bottom),
                                             [](const Block* block) { return isLoosePiece(*block); });
  // A bottle in row 4 that breaks on a loose piece below gets row 5. The row is only noted here;
  // shatter makes the change.
  breakRow_ = cell.row + (hitsPiece ? 1 : 0);
}

void Potion::shatter() {
  // Goes back to the x of the break and ends at least kCrumple below it. Broken at y 100, the
  // bottle ends at 115, or at 130 if it had already fallen that far.
  setPosition(positionOnBreak_.x, std::max(y(), positionOnBreak_.y + kCrumple));
  stopAllSounds(*this);
  playSound(*this, "potion_break" + std::to_string(runtime().random().range(1, 3)));
  playSound(*this, "potion_fume", {.stopCurrent = true});
  body()->setActive(false);

  const LevelGroup& levelGr = game().levelGr(levelNum());
  // Takes the bottle's tilt, so it must come before the rotation is set to 0.
  releaseShards(levelGr.mediumEffects ? *levelGr.mediumEffects : *levelGr.backEffects, position(), rotation());
  bottle_.setAlpha(0);
  // The tilt passes to the inner fume and the block is straightened, because glideFumes works out
  // the fume's target by plain subtraction, which needs an unrotated parent.
  fumeIn_.setRotation(rotation());
  setRotation(0);
  fumeOut_.setPosition(position());
  outerEmitter_ = fumeOut_.add<Emitter>(potionDir + "em_potion_outer.json");
  // Must precede the search, which looks in the cell the potion is in by then.
  if (breakRow_ != cell.row) moveToBreakRow();
  for (DisplayObject* part : std::initializer_list<DisplayObject*>{this, &fumeIn_, &fumeOut_})
    part->skipInterpolation();

  if (MovableBlock* object = findFlyObject()) {
    lift(*object, true);
  } else {
    glideFumes(commonLevel().cellToXY(cell), Ease::outSine);
  }
  // This and startleCharacter read flyObj, so both stay after the choice between lifting and
  // gliding.
  gradualAlpha({.obj = fumeIn_, .v1 = 0, .dur = flyObj ? kInnerFadeCarrying : kInnerFadeAlone});
  startleCharacter();
}

// The fume belongs to the cell of the piece that the bottle fell on. What is seen stays where it is.
void Potion::moveToBreakRow() {
  CommonLevel& level = commonLevel();
  const Vec2 before = position();
  // Taken out under the old row before the row changes, then listed under the new one, so that the
  // matrix and the cell agree.
  level.removeBlockFromMatrixCell(*this);
  cell.row = breakRow_;
  level.addBlockToMatrixCell(*this);
  level.placeBlockByCell(*this, true);
  // The inner fume moves with the block, so it is shifted back by the same amount: if the block
  // goes from y 300 to 500, the fume moves by -200.
  fumeIn_.translate(before - position());
}

MovableBlock* Potion::findFlyObject() const {
  for (Block* block : commonLevel().getBlockTypeAt(cell)) {
    // The name is checked before the cast, which is valid only for potions. Broken potions are
    // skipped, and this one is among them, as it is listed in the same cell.
    const bool isBrokenPotion = block->myName == BlockName::potion && static_cast<PotionBlock*>(block)->broken;
    if (isLoosePiece(*block) && block->gravityScale() > 0 && !isBrokenPotion) return block->asMovable();
  }
  return nullptr;
}

void Potion::glideFumes(Vec2 target, Ease ease, Callback func) {
  // The inner fume's target is relative to the block and the outer one's is not: with the block at
  // x 480 and a target of 500, they go to 20 and 500. The callback hangs on the outer move alone,
  // so it is not called twice.
  moveXY({.obj = fumeIn_, .x = target.x - x(), .y = target.y - y(), .dur = kGlideTime, .ease = ease});
  moveXY({.obj = fumeOut_, .x = target.x, .y = target.y, .dur = kGlideTime, .ease = ease, .func = std::move(func)});
}

void Potion::startleCharacter() {
  using enum Feeling;
  constexpr std::array kCarried{careful, scared, afraid, surprised, angry};
  // Repeated feelings weigh more: afraid fills two of the eight places, angry one.
  constexpr std::array kNear{careful, scared, afraid, surprised, scared, surprised, afraid, angry};
  constexpr std::array kFar{careful, scared, afraid, surprised, happy, superHappy, confident};

  Random& random = runtime().random();
  LevelCharacter& character = game().charGr();
  // A character carried by the fumes keeps its body and does not jump.
  if (flyObj.get() == &character) {
    return character.be(random.pick(kCarried),
                        {.obj = this, .keepBody = true, .jump = false, .allSurpriseTypes = true});
  }
  // Near means the same row and at most three columns away: from column 7, column 10 is near and
  // 11 is not. Only a near character jumps.
  const bool isNear =
      character.cell.row == cell.row && std::abs(character.cell.column - cell.column) <= kStartlesWithinColumns;
  const Feeling feeling = isNear ? random.pick(kNear) : random.pick(kFar);
  character.be(feeling, {.obj = this, .jump = isNear, .allSurpriseTypes = true, .bounce = random.oneIn(2)});
}

}  // namespace wz
