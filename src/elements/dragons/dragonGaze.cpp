/*
 * Steers the eyes and the front lid of the head, frame by frame. While the lid plays "sleep" the
 * eyes only drift; otherwise they follow the last touched block until it has lain still, or wander
 * and look at the character. Touches set the block to follow, and a timer chain makes an awake
 * head glance away from it and back. The end of each lid sequence chooses the next, so the lid
 * keeps itself going once it has been started.
 */
#include "elements/dragons/dragonEye.h"
#include "elements/dragons/dragonHead.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/display/sprite.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Vec2 kEyesOffset{350, -900};  // of a head that faces left
constexpr Vec2 kLookAhead{-12.5f, 0};
constexpr int kFrameCountWrap = 10000;
constexpr int kPeekEveryTicks = 10;
constexpr float kWakingStep = 30;  // units a tick
constexpr int kChecksToLoseInterest = 2;

}  // namespace

void DragonHead::lookTowards(Vec2 vector, bool withTrans) {
  // The whole head is mirrored by a negative scale, so the eyes' own x runs the other way. For a
  // block 500 to the right of a mirrored dragon, lookAt gets 500 + 350 = 850, and the eyes are
  // given -850.
  if (flipHor_) vector.x = -vector.x;
  frontEye_->look(vector, withTrans);
  backEye_->look(vector, withTrans);
}

void DragonHead::lookAt(const DisplayObject& obj, bool withTrans) {
  lookTowards(obj.position() - position() - Vec2{flipHor_ ? -kEyesOffset.x : kEyesOffset.x, kEyesOffset.y}, withTrans);
}

bool DragonHead::isFrameOfRandomPeriod(int shortest, int longest) const {
  // The period is drawn anew on each call, so the chance depends on the frame. With 20 to 100,
  // frame 60 passes on a draw of 20, 30 or 60, frame 101 cannot pass, and frame 0 passes on any
  // draw.
  return frCount_ % runtime().random().range(shortest, longest) == 0;
}

void DragonHead::func_enterFrameFunctions() {
  if (!isInActiveArea_ || !isVisible()) return;
  if (++frCount_ > kFrameCountWrap) frCount_ = 0;
  if (sleeps_) peekAtFastCharacter();
  updateGaze();
}

void DragonHead::peekAtFastCharacter() {
  if (frCount_ % kPeekEveryTicks != 0 || levelNum() != commonLevel().activeLevelNum) return;
  if (std::abs(game().charGr().lastMove.x) <= kWakingStep) return;
  rotateObj({.obj = headGr_, .v1 = -7, .dur = 400ms, .ease = Ease::outSine});
  // Leaving "sleep" is what lets updateGaze follow and look about. onFrontLid repeats the peeking
  // sequence until unfollowTouched closes the eye.
  frontEye_->lid().play(runtime().random().oneIn(2) ? "sleep_look_large" : "sleep_look_small");
}

void DragonHead::updateGaze() {
  Random& random = runtime().random();
  if (frontEye_->lid().sequence() == "sleep") {
    if (isFrameOfRandomPeriod(20, 100)) lookTowards({random.between(-100, 100), random.between(-100, 100)});
    return;
  }
  if (frCount_ % 2 == 0 && objToFollow_) followTouched();
  if (!objToFollow_ || ignoreObjToFollow_) lookIdly();
}

void DragonHead::followTouched() {
  // Runs on even frames only, so the third still check in a row, which drops the block, comes
  // within about six frames. Glancing away doesn't pause the count.
  unfollowTime_ = objToFollow_->isMoving || objToFollow_->isFocus() ? 0 : unfollowTime_ + 1;
  if (unfollowTime_ > kChecksToLoseInterest) return unfollowTouched();
  // Waits for an animated glance to finish. Following itself jumps, so isTurning stays false and
  // the next check isn't held up.
  if (!ignoreObjToFollow_ && !backEye_->isTurning()) lookAt(*objToFollow_, /*withTrans=*/false);
}

void DragonHead::lookIdly() {
  if (backEye_->isTurning()) return;
  Random& random = runtime().random();
  const LevelCharacter& character = game().charGr();
  // Skips the random wait, so the gaze keeps up with a moving lift.
  if (character.onLift) return lookAt(character);
  if (!isFrameOfRandomPeriod(10, 30)) return;
  random.oneIn(3) ? lookAt(character) : lookTowards({random.between(-1000, 1000), random.between(-900, 1000)});
}

void DragonHead::anObjWasTouched(MovableBlock& obj) {
  objToFollow_ = obj;
  if (inChamber_ || sleeps_) return;
  ignoreObjToFollow_ = false;
  // Without this, each touch would add another chain of glances, and the chains would flip the
  // flag against each other.
  followTimer_.cancel();
  followTimer_ = startTimer(*this, 1000ms, [this] { glanceAway(); });
}

// Away and back again, for as long as there is something to follow.
void DragonHead::glanceAway() {
  if (!objToFollow_) return;
  ignoreObjToFollow_ = !ignoreObjToFollow_;
  const Ms time = ignoreObjToFollow_ ? 500ms : randRange(runtime().random(), 700ms, 1200ms);
  followTimer_ = startTimer(*this, time, [this] { glanceAway(); });
}

void DragonHead::unfollowTouched() {
  objToFollow_ = {};
  unfollowTime_ = 0;
  lookTowards(kLookAhead);
  Sprite& lid = frontEye_->lid();
  // The large peek shows cover 2, so it closes by way of cover 3; the small one is at cover 3
  // already and can go straight to "sleep".
  if (sleeps_) lid.play(lid.sequence() == "sleep_look_large" ? "sleep_after_large" : "sleep");
}

// Awake, both eyes blink together; asleep, only the front one ever opens.
void DragonHead::onFrontLid(SpritePhase phase) {
  Sprite& lid = frontEye_->lid();
  const std::string sequence = lid.sequence();
  if (phase == SpritePhase::began && !sleeps_) backEye_->lid().play(sequence);
  if (phase != SpritePhase::ended) return;

  Random& random = runtime().random();
  if (sleeps_) {
    lid.play(sequence == "sleep_after_large" ? "sleep" : sequence);
  } else if (sequence == "blink" || random.oneIn(3)) {
    lid.play(random.oneIn(2) ? "normal1" : "normal2");
  } else {
    lid.play("blink");
  }
}

}  // namespace wz
