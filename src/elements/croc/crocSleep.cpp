// How a harp plays a `Croc` to sleep.
#include <array>
#include <cstdlib>
#include <utility>

#include "elements/croc/b_croc.h"
#include "elements/croc/b_crocSprite.h"
#include "elements/croc/crocHead.h"
#include "elements/floatingSymbol.h"
#include "elements/harp/b_harp.h"
#include "foundation/common.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kHarpCheckPeriod = 150ms;
constexpr Ms kQuickDozeOffTime = 10ms;
constexpr float kAsleepY = CrocHead::kDownY + 20;  // its brow is then level with the floor
constexpr float kNodDeg = 6;
constexpr Ms kNodTime = 850ms;

constexpr float kZedRise = 100;
constexpr float kZedStartScale = 0.2f;

void rejoice(LevelCharacter& character) {
  using enum Feeling;
  Random& random = character.runtime().random();
  // Reacts three times in five; relieved is listed twice and so comes up in two of five picks.
  if (random.range(1, 5) > 3) return;
  character.be(random.pick(std::array{happy, superHappy, happySimple, relieved, relieved}), {.objX = 0.f, .objY = 0.f});
}

}  // namespace

// The music starts at once, but the crocodile dozes off only when a check finds it up and still.
// The old check is cancelled first, so that changing harps never leaves two running.
void Croc::linkHarp(Harp& harp) {
  if (isDrowsyOrAsleep()) return;
  myHarp_ = harp;
  harp.startMusic(x());
  harpCheck_.cancel();
  harpCheck_ = startRepeatingTimer(*this, kHarpCheckPeriod, [this] {
    if (!isUpAndStill_) return;
    harpCheck_.cancel();
    startSleeping();
  });
}

// The check runs on: a tune once heard lulls it the next time that it is up.
void Croc::unlinkHarp() {
  // A harp must be linked here. myHarp_ is emptied before the music stops, and then a harp one
  // column to either side, if the gaze knows one, takes over.
  std::exchange(myHarp_, {})->stopMusic();
  for (const Ref<MovableBlock>& obj : head_.gaze().lookObjects()) {
    auto* harp = dynamic_cast<Harp*>(obj.get());
    if (harp && std::abs(harp->cell.column - cell.column) == 1) return linkHarp(*harp);
  }
}

void Croc::startSleeping() {
  if (isDrowsyOrAsleep()) return;
  state_ = State::sleeping;
  // The quick setting skips the closing of the jaws and sinks the head in 10 ms.
  if (const Settings& settings = game().common().settings; settings.getTestMode() && settings.testQuickCroc) {
    head_.showFront();
    return fallAsleep(kQuickDozeOffTime);
  }
  head_.playMouth("closeMouth");
  // Only prepares the first frame: playMouth has hidden the group of eyes, and this does not show
  // it again.
  head_.showSleepEyes("sleep");
}

void Croc::fallAsleep(Ms duration) {
  // Drawn once and handed to the callback, so that the character cheers either now or perhaps
  // after the head has sunk, but not both.
  const bool cheersEarly = runtime().random().oneIn(3);
  if (cheersEarly) game().charGr().beInMood(Mood::positive, {.obj = this});
  head_.showSleepEyes("sleep");
  head_.fixEyes().play();
  head_.rock(kNodDeg, kNodTime);
  // The state changes and the barrier opens only when the head has arrived.
  head_.moveTo(kAsleepY, duration, [this, cheersEarly] {
    sleep();
    if (!cheersEarly) rejoice(game().charGr());
  });
}

void Croc::sleep() {
  state_ = State::sleep;
  // Ends the rocking, which could otherwise outlast a short descent.
  cancelAllTrans(head_);
  if (myHarp_) std::exchange(myHarp_, {})->stopMusic();
  if (Block* barrier = commonLevel().getNeighbour(*this, Side::top).find(BlockName::crocTop)) barrier->open();
  spawnZed();
}

void Croc::spawnZed() {
  Random& random = runtime().random();
  DisplayObject& zed = b_crocSprite.createSingleObj(*game().levelGr(levelNum()).frontEffects, "zed");
  zed.setPosition(position() + Vec2{random.between(-50, 50), -kZedRise});
  floatAway(zed, kZedStartScale, random.range(4, 8) / 10.f);
  // Each zed sets the timer for the next, so sleep() has to start the chain just once.
  startTimer(*this, randRange(random, 500ms, 2000ms), [this] { spawnZed(); });
}

// Once it has risen again a look would replace the opening jaws, and it would never be up and still for a harp.
void Croc::onFixEyesEnded() {
  if (state_ != State::down) return;
  if (head_.fixEyes().sequence() != "sleepy") return head_.onGlareEnded();

  const DisplayObject* target = myHarp_ ? myHarp_.get() : prefLookObj_.get();
  // Rolls 1 to 3 give the fixed glare, 4 the scowl with moving irises and 5 a normal look. A
  // linked harp is preferred to prefLookObj_ as the target.
  const int roll = runtime().random().range(1, 5);
  if (roll == 5) return head_.lookNormal(target);
  head_.lookAngry(target, roll == 4 ? CrocHead::Iris::dyn : CrocHead::Iris::fix);
}

}  // namespace wz
