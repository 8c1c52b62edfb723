/*
 * Runs the crocodile's reactions to pieces in the row above: watching, rising, biting, sinking and
 * recoiling from blows. Notices about pieces change state_, and rise() and sink() start the
 * matching moves. From there the mouth sprite drives things: the end of each sequence reaches
 * onBodyEnded(), which schedules the next bite or picks the look for a closed mouth. The solid
 * head is a separate object that has to be moved after the picture every frame, and reset() must
 * stop transitions and timers before it restores the resting pose.
 */
#include "elements/croc/b_croc.h"

#include <cmath>
#include <utility>

#include "elements/cellBody.h"
#include "elements/croc/crocHead.h"
#include "elements/harp/b_harp.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/commonLevel.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kMaxFrameCount = 1000;
constexpr Bounds kLid{-107, -87, 107, -60};  // the floor of the cell above

constexpr Ms kRiseDelay = 50ms;
constexpr Ms kRiseTime = 160ms;
constexpr Ms kSinkTime = 200ms;
constexpr Ms kSettleTime = 500ms;
constexpr Ms kDozeOffTime = 1600ms;
constexpr float kRockDeg = 3;
constexpr Ms kRockTime = 1000ms;

// The head dips as the jaws snap.
constexpr float kMed1Y = -80;
constexpr float kMed2Y = -110;
constexpr Ms kDipTime = 30ms;

// Speeds of a blow, in content units a tick.
constexpr float kLightestBlow = 5;
constexpr float kHardestBlow = 40;
constexpr Ms kTimeBetweenBlows = 1000ms;

// The odds rise with speed: none up to 15, one in three up to 25, one in two up to 40 and two in
// three beyond. A blow at 30 has an even chance.
bool snapsAtBlow(Random& random, float speed) {
  if (speed > kHardestBlow) return !random.oneIn(3);
  return speed > 25 ? random.oneIn(2) : speed > 15 && random.oneIn(3);
}

void addStaticBody(DisplayObject& obj, Outline outline) {
  addPhBody({.obj = obj,
             .bodyShape = std::move(outline),
             .filter = filterWithAllExceptItself,
             .isStatic = true,
             .friction = kDefaultFriction});
}

}  // namespace

// The solid part of the head. A body ignores its object's ancestors, so this cannot be the picture itself.
class CrocBody : public LevelObject {
 public:
  CrocBody(Spawn spawn, const Croc& croc) : LevelObject(spawn, BlockName::crocBody, ForSun::transparent), croc_(croc) {
    ignoreCollisionGeneric = true;
  }

  std::optional<Cell> collisionCell() const override {
    // isResting() holds in State::sleep alone, so the head counts as being in the cell above in
    // every other state, even while it is down.
    return croc_.isResting() ? croc_.cell : neighbourOf(croc_.cell, Side::top);
  }

 private:
  const Croc& croc_;
};

Croc::Croc(Spawn spawn, const CreateBlockArgs& args)
    : AnimalBlock(spawn, args),
      water_(*this),
      head_(add<CrocHead>(*this, [this] { return state_ == State::down; })),
      collBody_(add<CrocBody>(*this)),
      prevTouchTime_(runtime().now()) {
  isDynamic = true;
  resetFrameCount = kMaxFrameCount;
  forSun = ForSun::transparent;
  head_.bodySprite().onSprite([this](SpritePhase phase) { onBodySprite(phase); });
  head_.fixEyes().onSprite([this](SpritePhase phase) {
    if (phase == SpritePhase::ended) onFixEyesEnded();
  });
  loadSounds(*this, args.soundsDir(), {{"medium_splash"}, {"small_splash"}, {"object_hit"}, {"croc_bite"}},
             {.loadSoundsOnly = true});
}

std::vector<DisplayObject*> Croc::getFrontObjects() { return {&water_.front(), &collBody_}; }

void Croc::initBlockInMatrix() {
  addStaticBody(*this, bevelledTopOutline(kLid));
  // Places the head's object before it gets its body, so that the body starts in the right spot.
  followHead();
  addStaticBody(collBody_, {{-70, 0}, {-70, -100}, {-32, -113}, {32, -113}, {70, -100}, {70, 0}});
  setCollisionListener(collBody_, [this](const CollisionEvent& event) { onHeadHit(event); });
  water_.rest();
  // Comes last because it may call rise(), which needs the bodies and the resting water in place.
  checkInitState();
}

void Croc::func_enterFrameFunctions() {
  followHead();
  head_.enterFrame();
  water_.enterFrame(head_.y());
}

void Croc::followHead() {
  // The sum is in the coordinates of position(), not the croc's own: a croc at (300, 500) with its
  // head at (0, -110) puts the body at (300, 390).
  collBody_.setPosition(position() + head_.position());
  collBody_.setRotation(head_.rotation());
}

void Croc::reset() {
  // Has to come first, or a move or a bite still under way could act on the restored pose.
  cancelAllTrans(head_);
  cleanTimers(*this);
  state_ = State::down;
  head_.curY = CrocHead::kDownY;
  head_.setY(head_.curY);
  // The head jumps here, so it must not be drawn gliding from its old place.
  head_.skipInterpolation();
  head_.lookNormal();
  head_.gaze().reset();
  myHarp_ = {};
  isUpAndStill_ = false;
  prevTouchTime_ = runtime().now();
  water_.rest();
}

// ---- What it notices

std::vector<Block*> Croc::movablesAbove(int distance) const {
  return commonLevel().getMovableBlocks({.levelNum = levelNum(),
                                         .region = {cell.row - 1, {cell.column - distance, cell.column + distance}},
                                         .excludeAuto = true});
}

void Croc::watch(MovableBlock& obj) {
  // The angry look is for a croc that is down; once it is up, a new piece is just added to the
  // gaze.
  if (head_.gaze().watch(obj) && state_ == State::down) head_.lookAngry(&obj, CrocHead::Iris::fix);
}

// A harp that is there from the start stays silent: it has to be brought.
void Croc::checkInitState() {
  for (Block* block : movablesAbove(2)) watch(*block->asMovable());
  if (!movablesAbove(1).empty()) rise();
}

void Croc::anObjWasTouched(MovableBlock& obj) { head_.gaze().follow(obj); }

void Croc::objOneColumnClose(MovableBlock& obj) {
  // The first harp to come close keeps its place until it is unlinked; a second one is only
  // watched.
  if (auto* harp = dynamic_cast<Harp*>(&obj); harp && !myHarp_) linkHarp(*harp);
  // Goes before rise(), as the angry look in watch() needs State::down.
  watch(obj);
  if (state_ == State::down) rise();
}

void Croc::objAtLeast2ColsAway(MovableBlock& obj, bool veryFar) {
  // Taken now, because unlinkHarp() at the end has to know whether this piece was the harp.
  const bool isMyHarp = myHarp_.get() == &obj;
  // Forgotten before sink() runs, so that a piece this far off is not remembered as the one to
  // glare at.
  if (veryFar) head_.gaze().unwatch(obj);
  if (movablesAbove(1).empty()) {
    sink(obj);
  } else if (isMyHarp && state_ == State::sleeping) {
    // Other pieces are still close, so losing the harp wakes the croc instead of sending it down.
    rise();
  }
  if (!veryFar) watch(obj);
  if (isMyHarp) unlinkHarp();
}

// ---- Up and down

void Croc::rise() {
  // Repeated calls do nothing, and a croc in State::sleep cannot be raised from here. When
  // "openMouth" ends, onBodyEnded() starts the biting.
  if (state_ != State::down && state_ != State::sleeping) return;
  state_ = State::up;
  head_.curY = CrocHead::kUpY;
  moveXY({.obj = head_,
          .transIndex = moveYTransIndex,
          .y = head_.curY,
          .dur = kRiseTime,
          .del = kRiseDelay,
          .ease = Ease::inSine,
          .start = [this] { head_.playMouth("openMouth"); }});
  head_.rock(kRockDeg, kRockTime);
  splash(Splash::moveUp);
}

void Croc::sink(MovableBlock& obj) {
  // Already down, it only settles, without a splash or a change of look.
  if (state_ == State::down) return head_.moveTo(CrocHead::kDownY, kSettleTime);

  // Only from State::up is there an open mouth to close; its end brings back the eyes through
  // onBodyEnded(). Otherwise the eyes change at once, and onFixEyesEnded() follows when fixEyes()
  // is done.
  if (std::exchange(state_, State::down) == State::up) {
    head_.playMouth("closeMouth");
  } else {
    head_.showSleepEyes("sleepy");
    head_.fixEyes().play();
  }
  if (head_.gaze().isWatching(&obj)) prefLookObj_ = obj;
  splash(Splash::moveDown);
  head_.moveTo(CrocHead::kDownY, kSinkTime);
  head_.rock(kRockDeg, kRockTime);
}

void Croc::splash(Splash kind) {
  water_.splash(kind, head_.y());
  playIfActive(kind == Splash::moveUp ? "small_splash" : "medium_splash");
}

void Croc::playIfActive(std::string_view sound, bool stopCurrent) {
  // Keeps crocs in levels other than the active one silent.
  if (levelNum() == commonLevel().activeLevelNum) playSound(*this, sound, {.stopCurrent = stopCurrent});
}

// ---- The jaws

void Croc::onBodySprite(SpritePhase phase) {
  // Cleared as soon as a sequence begins and set when one ends with the mouth open, so a blow
  // cannot start a bite in the middle of another movement.
  if (phase == SpritePhase::began) isUpAndStill_ = false;
  if (head_.bodySprite().sequence().starts_with("smallBite")) stepBite(phase);
  if (phase == SpritePhase::ended) onBodyEnded();
}

void Croc::onBodyEnded() {
  const std::string& sequence = head_.bodySprite().sequence();
  if (sequence != "closeMouth") {
    isUpAndStill_ = true;
    // Each finished bite schedules the next one, so the biting goes on until the croc leaves
    // State::up.
    return scheduleBite(sequence == "openMouth");
  }
  head_.showEyes();
  if (state_ == State::sleeping) {
    fallAsleep(kDozeOffTime);
  } else if (state_ == State::down && head_.gaze().isWatching(prefLookObj_.get())) {
    // The exchange empties prefLookObj_, so one retreat leads to one glare.
    head_.lookAngry(std::exchange(prefLookObj_, {}).get(), CrocHead::Iris::fix);
  }
}

void Croc::stepBite(SpritePhase phase) {
  // Each loop splashes and sounds again, so a double bite is heard twice. stopCurrent is passed
  // for the second bite's sake.
  if (phase == SpritePhase::began || phase == SpritePhase::loop) {
    splash(Splash::moveUp);
    return playIfActive("croc_bite", true);
  }
  const int frame = head_.bodySprite().frame();
  // Up is negative: the head drops to -80 on frame 2, climbs to -110 on frame 4 and is back at
  // full height from frame 5.
  if (frame == 2) head_.moveTo(kMed1Y, kDipTime);
  if (frame == 4) head_.moveTo(kMed2Y, kDipTime);
  if (frame == 5) head_.moveTo(CrocHead::kUpY, kDipTime);
}

void Croc::scheduleBite(bool first) {
  Random& random = runtime().random();
  // The first bite after rising comes after 150 ms half of the time. In all other cases the wait
  // is 4 to 12 seconds.
  const Ms delay = first && random.oneIn(2) ? 150ms : randRange(random, 4000ms, 12'000ms);
  nextBite_.cancel();
  nextBite_ = startTimer(*this, delay, [this, loops = first ? 1 : random.range(1, 2)] { bite(loops); });
}

void Croc::bite(int loops) {
  // The timer may fire after the croc has gone down or begun to doze, so the state is checked
  // again here.
  if (state_ == State::up) head_.playMouth(loops == 1 ? "smallBite_loops1" : "smallBite_loops2");
}

void Croc::onHeadHit(const CollisionEvent& event) {
  const auto* other = dynamic_cast<const Block*>(&event.other);
  if (!other || event.phase != CollisionPhase::began || state_ != State::up) return;
  // Only sideways speed counts, so a piece that drops straight onto the head is no blow.
  const float speed = std::abs(other->lastMove.x);
  // A blow that is too light or too early does not restart the interval. As prevTouchTime_ is also
  // set on creation and reset, the first second after either is quiet too.
  if (speed <= kLightestBlow || runtime().now() - prevTouchTime_ <= kTimeBetweenBlows) return;

  prevTouchTime_ = runtime().now();
  Random& random = runtime().random();
  if (isUpAndStill_ && snapsAtBlow(random, speed)) bite(random.range(1, 2));
  playIfActive("object_hit");
  // The strength runs from 0.3 for the lightest blow to 1 for the hardest, and the side is the one
  // the piece is on.
  head_.recoil(other->x() < x() ? Side::left : Side::right, twoDistMatch(speed, kLightestBlow, kHardestBlow, 0.3f, 1));
}

}  // namespace wz
