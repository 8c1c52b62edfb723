/*
 * Assembles the head from its pieces and keeps it breathing while it is in the active area. The
 * owner reports the dragon's place through updateProperties, which initializes the head once,
 * starts the breathing on entry and decides whether smoke may rise. Each breath moves the block
 * about targetY_, tilts the head and jaw, plays a sound, sets off a delayed puff and then rests.
 * The rest either starts the next breath or, if the dragon has left the area meanwhile, stops
 * everything.
 */
#include "elements/dragons/dragonHead.h"

#include <utility>

#include "elements/dragons/dragonEye.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/commonLevel.h"
#include "runtime/display/emitter.h"
#include "runtime/display/sprite.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kBreathLeg = 1200ms;
constexpr Ms kBreathRest = 800ms;
constexpr Ms kSmokeAfterRise = 180ms;
constexpr float kRestingSink = 20;
constexpr int kMostEmitters = 4;

// From the middle of the screen.
constexpr float kFullVolumeWithin = 1000;
constexpr float kSilentBeyond = 2800;

constexpr TransIndex kSmokeSlot = ownTransIndex(1);
constexpr TransIndex kBreatheSlot = ownTransIndex(2);

// The extents of one breath: rise is a distance above targetY_, the others are angles.
struct Breath {
  float rise;
  float headFromDeg;
  float headToDeg;
  float jawDeg;
};

DisplayObject& addPiece(Group& parent, std::string_view frame, Vec2 anchor, Vec2 position) {
  DisplayObject& piece = b_dragon_headSprite.createSingleObj(parent, frame);
  piece.setAnchor(anchor.x, anchor.y);
  piece.setPosition(position);
  return piece;
}

}  // namespace

// inChamber_ must stay declared before sleeps_, whose initializer reads it. A chamber head is
// never asleep; any other is in one case out of three. createHead needs both flipHor_ and sleeps_,
// so it can run only in the body.
DragonHead::DragonHead(Spawn spawn, const CreateBlockArgs& args, const DragonData& dragonData)
    : DragonBlock(spawn, args),
      inChamber_(levelNum() == commonLevel().numLevels()),
      flipHor_(dragonData.name == DragonLook::headRight),
      sleeps_(!inChamber_ && runtime().random().oneIn(3)) {
  createHead(dragonData.neck);
  smoke_ = add<Group>();
  smoke_->setPosition(flipHor_ ? 970 : -990, -135);
  loadSounds(*this, args.soundsDir(), {{"dragon_breathing"}}, {.loadSoundsOnly = true});
}

// Later pieces are added over earlier ones: the horn, back eye, jaw and teeth come before the
// head, and the front eye last. The neck joins the outer group and not headGr_, so it stays still
// when the head tilts.
void DragonHead::createHead(bool withNeck) {
  auto& allHead = add<Group>();
  allHead.setScale(flipHor_ ? -kDragonScale : kDragonScale, kDragonScale);
  allHead.setPosition(flipHor_ ? -1120 : 1089, 488);
  if (withNeck) neck_ = addPiece(allHead, "neck", {0.13f, 0.06f}, {});

  headGr_ = allHead.add<Group>();
  addPiece(*headGr_, "horn_back", {1, 0.9f}, {-300, -580});
  backEye_ = headGr_->add<DragonEye>(DragonEye::Type::back, sleeps_);
  backEye_->setScale(0.8f);
  backEye_->setPosition(-530, -635);
  jaw_ = addPiece(*headGr_, "jaw", {0.98f, 0.7f}, {-430, -297});
  teeth_ = addPiece(*headGr_, "teeth_front", {0.5f, 0.5f}, {-1257, -275});
  addPiece(*headGr_, "head", {0.91f, 0.88f}, {});
  frontEye_ = headGr_->add<DragonEye>(DragonEye::Type::front, sleeps_);
  frontEye_->setPosition(-445, -605);
  eyeFront = frontEye_;
}

void DragonHead::initBlockInMatrix() {
  // A hidden dragon isn't marked as initialized, so a later call, from setInActiveArea too, can
  // still do it.
  if (!isVisible() || initialized_) return;
  initialized_ = true;
  initialize();
}

void DragonHead::initialize() {
  moveToPosition(positionAtStart);
  frontEye_->lid().onSprite([this](SpritePhase phase) { onFrontLid(phase); });
  frontEye_->lid().play();
}

void DragonHead::moveToPosition(Vec2 target, Ms dur, Ease ease) {
  // Set at once and not on arrival, so a breath that starts during the move already swings about
  // the new height. The axes have slots of their own because breathing takes over y while x must
  // go on to its target.
  targetY_ = target.y;
  moveXY({.obj = *this, .transIndex = moveXTransIndex, .x = target.x, .dur = dur, .ease = ease});
  moveXY({.obj = *this, .transIndex = moveYTransIndex, .y = target.y, .dur = dur, .ease = ease});
}

void DragonHead::updateProperties(DragonPosition position) {
  if (!isVisible()) return;
  setInActiveArea(position != DragonPosition::out);
  // Must follow setInActiveArea, which updates the flag read here.
  canMakeSmoke_ = isInActiveArea_ && !smokeWouldHideThePuzzle(position);
}

void DragonHead::setInActiveArea(bool inActiveArea) {
  // Comes first because it sets targetY_, about which breatheLoop swings.
  initBlockInMatrix();
  const bool wasInActiveArea = std::exchange(isInActiveArea_, inActiveArea);
  canBeLooked = inActiveArea && (levelNum() == commonLevel().activeLevelNum || commonLevel().currLevelIsRunner());
  // Only entry starts a loop. Leaving needs no call, as the running breath checks the flag when it
  // rests.
  if (inActiveArea && !wasInActiveArea) breatheLoop();
}

// Smoke rises, so it would cross a puzzle that the dragon lies in or below.
bool DragonHead::smokeWouldHideThePuzzle(DragonPosition position) const {
  const CommonLevel& level = commonLevel();
  if (level.currLevelIsRunner()) return false;
  // For the next level, what counts is where the dragon's own level lies; for the remaining
  // positions, where the active one does.
  if (position == DragonPosition::next) return level.sideOf(levelNum()) == Side::bottom;
  return position == DragonPosition::current || level.sideOf(level.activeLevelNum) == Side::top;
}

void DragonHead::breatheLoop() {
  Random& random = runtime().random();
  // A peeking head already leans at -7 degrees, so its breath swings between -5 and -7 and doesn't
  // drop it back to 0.
  const bool peeks = frontEye_->lid().sequence().starts_with("sleep_look");
  const Breath breath = !sleeps_ ? Breath{random.between(10, 50), 0, -random.between(0.5f, 2), random.between(0.5f, 3)}
                        : peeks  ? Breath{50, -5, -7, 3}
                                 : Breath{50, 0, -2, 3};
  // A busy head still bobs and the loop goes on, so the full breathing returns by itself with the
  // first breath after isBusy_ is cleared.
  if (!isBusy_) {
    playBreathing();
    rotateLoop({.obj = headGr_,
                .v1 = breath.headFromDeg,
                .v2 = breath.headToDeg,
                .dur = kBreathLeg,
                .ease = Ease::outSine,
                .times = 2,
                .startValue = 1});
    rotateLoop({.obj = jaw_,
                .v1 = 0,
                .v2 = breath.jawDeg,
                .dur = kBreathLeg,
                .ease = Ease::outSine,
                .times = 2,
                .startValue = 1});
  }

  const auto rest = [this] {
    // With targetY_ at 500 and a rise of 30, y goes to 470, back to 500, and sinks to 520 here.
    // The wait lasts as long as the sinking, so the next breath begins from the lowest point.
    moveXY({.obj = *this, .transIndex = moveYTransIndex, .y = targetY_ + kRestingSink, .dur = kBreathRest});
    waitTrans({.obj = *this, .transIndex = kBreatheSlot, .del = kBreathRest, .func = [this] {
                 isInActiveArea_ ? breatheLoop() : stopBreathing();
               }});
  };
  // If the dragon left and came back within one breath, the old loop's wait may be pending; it
  // would start a second loop beside this one.
  cancelTrans(*this, kBreatheSlot);
  moveYLoop({.obj = *this,
             .v1 = targetY_ - breath.rise,
             .v2 = targetY_,
             .dur = kBreathLeg,
             .ease = Ease::outSine,
             .times = 2,
             .startValue = 1,
             .func = rest});
  // 1200 + 180 = 1380 ms into the breath, shortly after the top of the rise. The wait has its own
  // slot, so the breathing wait doesn't replace it.
  waitTrans(
      {.obj = *this, .transIndex = kSmokeSlot, .del = kBreathLeg + kSmokeAfterRise, .func = [this] { puffSmoke(); }});
}

void DragonHead::stopBreathing() {
  // The head and jaw hold their own motions, so each needs its own call. The one on the block also
  // drops a puff that is still waiting.
  cancelAllTrans(*this);
  cancelAllTrans(headGr_);
  cancelAllTrans(jaw_);
  smoke_->removeChildren();
}

void DragonHead::playBreathing() {
  const float distance = findDistanceXY(smoke_->localToContent(), runtime().screen().visible.size() / 2);
  const float nearness = twoDistMatch(distance, kFullVolumeWithin, kSilentBeyond, 0, 1, /*invert=*/true);
  // A distance of 1000 gives nearness 1, which is full volume in a runner level and 0.5 in others;
  // at 2800 both are silent. The last level ignores distance.
  const float volume = commonLevel().inLastLevel() ? 1 : commonLevel().currLevelIsRunner() ? nearness : nearness / 2;
  playSound(*this, "dragon_breathing", {.stopCurrent = true, .volume = volume});
}

void DragonHead::puffSmoke() {
  // Tested when the puff is due, as the dragon's position may have changed since the breath began.
  if (!canMakeSmoke_) return;
  for (const char* file : {"blocks/dragon/em_black_smoke.json", "blocks/dragon/em_white_smoke.json"}) {
    // The smoke lies outside the mirrored group, so each emitter has to be mirrored by itself. A
    // puff adds two, and the limit of four keeps the latest two puffs.
    smoke_->add<Emitter>(file).setXScale(flipHor_ ? -1 : 1);
  }
  while (smoke_->numChildren() > kMostEmitters) smoke_->child(0).remove();
}

}  // namespace wz
