/*
 * Draws and moves the crocodile: a body sprite, and a group of eyes that shows either a fixed
 * sprite or whites with moving irises and lids, swapped by alpha. Each tick updates blinks and
 * looks while isDown_ holds, and from time to time starts idle swaying. Swaying takes an axis only
 * when no transition runs on it, so moves, recoils and rocking are left to finish. The moves and
 * the sway share curY: the first set it, the second swings about it.
 */
#include "elements/croc/crocHead.h"

#include <algorithm>
#include <utility>

#include "elements/croc/b_crocSprite.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "level_engine/gameContext.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Of the eyes on the head.
constexpr float kSleepY = -50;
constexpr float kAngryY = -103;
constexpr float kDynY = -94;
constexpr float kEyeX = 22;
constexpr Bounds kIrisTravel{-12, -8, 12, 11};

constexpr float kGlareY = CrocHead::kDownY - 30;
constexpr Ms kGlareTime = 500ms;
constexpr Ms kBlinkTime = 35ms;

constexpr int kSwayCheckPeriod = 20;  // ticks
constexpr int kLegs = 4;
constexpr Vec2 kSwayReach{11, 7};

constexpr float kRecoilStep = 30;
constexpr float kMaxRecoil = 22;
constexpr float kRecoilStepDeg = 6;
constexpr float kMaxRecoilDeg = 4;

// In ticks. All crocodiles share them, and whichever uses one draws the next.
struct CrocIntervals {
  int blink = 100;
  int look = 30;
};

std::vector<Sequence> bodySequences() {
  // Repeating a frame holds it longer: the wide jaws fill three of the seven frames of
  // "smallBite_loops2".
  const std::string shut = "croc_bite1", ajar = "croc_bite2", wide = "croc_bite3";
  return {{"lookFront", {"croc_face"}, 10ms, 1},
          {"lookSide", {"croc_face_sideways"}, 10ms, 1},
          {"smallBite_loops1", {ajar, shut, shut, ajar, wide}, 320ms, 1},
          {"smallBite_loops2", {ajar, shut, shut, ajar, wide, wide, wide}, 480ms, 2},
          {"openMouth", {shut, ajar, wide}, 220ms, 1},
          {"closeMouth", {wide, ajar, shut, "croc_face"}, 300ms, 1}};
}

std::vector<Sequence> eyeSequences() {
  return {{"sleep", numberedFrames("sleepy", 1, 14), 1700ms, 1},
          {"sleepy", {"sleepy6"}, 1000ms, 1},
          {"angryLoop3", numberedFrames("eyes_sideways", 1, 2), 1200ms, 3},
          {"angryLoop2", numberedFrames("eyes_sideways", 1, 2), 1200ms, 2}};
}

DisplayObject& addPart(Group& parent, std::string_view frame, Vec2 position) {
  DisplayObject& part = b_crocSprite.createSingleObj(parent, frame);
  part.setPosition(position);
  return part;
}

Group& addDynEyes(Group& eyes) {
  // The whites go in first, so that the irises and lids added by the constructor are drawn over
  // them.
  Group& dynEyes = eyes.add<Group>();
  addPart(dynEyes, "white_eyes", {});
  return dynEyes;
}

}  // namespace

// The members are built in the order of their declaration, which matters here: the eyes need their
// groups, and gaze_ needs dynEyes_ and isDown_. The parameter isDown has been moved from by then,
// so gaze_ is given the member.
CrocHead::CrocHead(Spawn spawn, const Block& croc, std::function<bool()> isDown)
    : Group(spawn),
      croc_(croc),
      isDown_(std::move(isDown)),
      body_(b_crocSprite.createSprite(*this, bodySequences())),
      eyes_(add<Group>()),
      dynEyes_(addDynEyes(eyes_)),
      fixEyes_(b_crocSprite.createSprite(eyes_, eyeSequences())),
      gaze_({.animal = croc,
             .irisL = addPart(dynEyes_, "iris", {-kEyeX, 0}),
             .irisR = addPart(dynEyes_, "iris", {kEyeX, 0}),
             .travel = kIrisTravel,
             .mayLookBack = isDown_}),
      lidsAngry_(addPart(dynEyes_, "lid_angry", {2, -24})),
      lidsBlink_(dynEyes_.add<Group>()) {
  addPart(lidsBlink_, "lid_blink", {-22, 1});
  addPart(lidsBlink_, "lid_blink", {24, 1});
  showDynEyes(Lids::none);
  setY(kDownY);
}

// ---- Motion

void CrocHead::moveTo(float y, Ms dur, Callback func) {
  // Set before the move has run, so any sway that starts later already swings about the new
  // height.
  curY = y;
  moveXY({.obj = *this, .transIndex = moveYTransIndex, .y = y, .dur = dur, .func = std::move(func)});
}

void CrocHead::rock(float degrees, Ms legTime) {
  rotateLoop({.obj = *this, .v1 = -degrees, .v2 = degrees, .dur = legTime, .times = kLegs});
}

// The offset adds up over repeated blows but is capped. From the left at rest, strength 0.5 gives
// 0 + 15 = 15; from the right with x at -10 it gives 10 + 15 = 25, capped to 22, so x goes to -22.
// Multiplying by away lets one std::min serve both directions. The tilt follows the same rule,
// with 6 degrees a blow and a cap of 4.
void CrocHead::recoil(Side from, float strength) {
  const float away = from == Side::left ? 1 : -1;
  const auto scaled = [strength](Ms time) { return std::chrono::round<Ms>(time * strength); };
  moveXY({.obj = *this,
          .transIndex = moveXTransIndex,
          .x = away * std::min(away * x() + kRecoilStep * strength, kMaxRecoil),
          .dur = scaled(800ms),
          .ease = Ease::outExpo,
          .func = [this, back = scaled(1000ms)] {
            moveXY({.obj = *this, .transIndex = moveXTransIndex, .x = 0, .dur = back});
          }});
  rotateObj({.obj = *this,
             .v1 = away * std::min(away * rotation() + kRecoilStepDeg * strength, kMaxRecoilDeg),
             .dur = 650ms,
             .ease = Ease::outExpo,
             .func = [this] { rotateObj({.obj = *this, .v1 = 0, .dur = 850ms}); }});
}

void CrocHead::sway() {
  Random& random = runtime().random();
  const auto legTime = [&] { return randRange(random, 1300ms, 2500ms); };
  if (!transActive(*this, moveYTransIndex)) {
    moveYLoop({.obj = *this, .v1 = curY - kSwayReach.y, .v2 = curY + kSwayReach.y, .dur = legTime(), .times = kLegs});
  }
  if (!transActive(*this, moveXTransIndex)) {
    moveXLoop({.obj = *this, .v1 = -kSwayReach.x, .v2 = kSwayReach.x, .dur = legTime(), .times = kLegs});
  }
  // With the rotation free, half of the checks leave it alone, one in six straightens the head and
  // one in three starts a new rocking.
  if (transActive(*this, rotTransIndex) || random.oneIn(2)) return;
  if (random.oneIn(3)) return rotateObj({.obj = *this, .v1 = 0, .dur = 700ms});
  rotateLoop({.obj = *this, .v1 = -random.between(1, 4), .v2 = random.between(1, 4), .dur = legTime(), .times = kLegs});
}

// ---- Pictures

void CrocHead::playMouth(std::string_view sequence) {
  // Hides both kinds of eyes through their group; they stay hidden until showEyes or showBody
  // brings the group back.
  eyes_.setAlpha(0);
  body_.setXScale(1);
  body_.skipInterpolation();
  body_.play(sequence);
}

void CrocHead::showFront() { showBody(std::nullopt); }

void CrocHead::showBody(std::optional<Side> side) {
  showEyes();
  // The side picture faces right and is mirrored for the left.
  body_.setXScale(side == Side::left ? -1 : 1);
  body_.skipInterpolation();
  body_.setSequence(side ? "lookSide" : "lookFront");
}

void CrocHead::showDynEyes(Lids lids) {
  // Called for its resets of scale, height and playback; the alphas it sets are then swapped.
  showFixEyes(kDynY);
  fixEyes_.setAlpha(0);
  dynEyes_.setAlpha(1);
  lidsAngry_.setVisible(lids == Lids::angry);
  lidsBlink_.setVisible(lids == Lids::blink);
}

void CrocHead::showFixEyes(float y) {
  eyes_.setXScale(1);
  eyes_.setY(y);
  eyes_.skipInterpolation();
  fixEyes_.pause();
  fixEyes_.setAlpha(1);
  dynEyes_.setAlpha(0);
}

void CrocHead::showSleepEyes(std::string_view sequence) {
  showFixEyes(kSleepY);
  fixEyes_.setSequence(sequence);
}

// ---- Looks

void CrocHead::lookAngry(const DisplayObject* obj, Iris iris) {
  std::optional<Side> side;
  if (obj) side = obj->x() < croc_.x() ? Side::left : Side::right;
  if (iris == Iris::dyn) return scowl(side);

  showFixEyes(kAngryY);
  // The mirroring is also how onGlareEnded later learns the side, so a glare without an object
  // counts as one to the right.
  if (side == Side::left) eyes_.setXScale(-1);
  fixEyes_.play(runtime().random().oneIn(2) ? "angryLoop2" : "angryLoop3");
  showBody(side);
  // The glare raises the head by 30, from -10 to -40, and it goes on swaying there until something
  // else sets curY.
  curY = kGlareY;
  moveXY({.obj = *this, .transIndex = moveYTransIndex, .y = curY, .dur = kGlareTime, .ease = Ease::outSine});
}

void CrocHead::scowl(std::optional<Side> side) {
  showDynEyes(Lids::angry);
  showFront();
  const float x = !side ? 0 : side == Side::left ? -AnimalGaze::kRange : AnimalGaze::kRange;
  gaze_.lookAt({x, -AnimalGaze::kRange / 2}, {.reset = true});
}

void CrocHead::onGlareEnded() {
  // One glare in three goes over to moving eyes that keep to the same side.
  if (runtime().random().oneIn(3)) scowl(eyes_.xScale() < 0 ? Side::left : Side::right);
}

void CrocHead::lookNormal(const DisplayObject* obj) {
  showDynEyes(Lids::none);
  showFront();
  obj ? gaze_.lookAt(*obj, {.reset = true}) : gaze_.glance();
}

void CrocHead::blink() {
  if (dynEyes_.alpha() == 0) return;
  showDynEyes(Lids::blink);
  waitTrans({.obj = dynEyes_, .del = kBlinkTime, .func = [this] {
               // The fixed eyes may have been shown during the 35 ms, and the end of a blink must
               // not replace them. One blink in four ends in angry lids, which stop further blinks
               // until another look clears them.
               if (dynEyes_.alpha() > 0) showDynEyes(runtime().random().oneIn(4) ? Lids::angry : Lids::none);
             }});
}

void CrocHead::stepEyes() {
  Random& random = runtime().random();
  auto& intervals = croc_.game().moduleState<CrocIntervals>();
  // The interval is a divisor of the tick count, not a delay: if 60 is drawn at tick 100, the next
  // blink falls on tick 120, not 160.
  if (croc_.frameCount % intervals.blink == 0 && !lidsAngry_.isVisible()) {
    blink();
    intervals.blink = random.range(50, 100);
  }
  if (croc_.frameCount % intervals.look != 0) return gaze_.followStep();

  const bool picksOne = !gaze_.lookObjects().empty() && random.oneIn(2);
  // The picked reference may be empty, and then the look is an ordinary one.
  if (const MovableBlock* obj = picksOne ? random.pick(gaze_.lookObjects()).value_or(nullptr).get() : nullptr) {
    lookAngry(obj, Iris::fix);
  } else {
    lookNormal();
  }
  intervals.look = random.range(50, 200);
}

void CrocHead::enterFrame() {
  // Looks change the body picture too, so they must not run while the jaws or the sleeping eyes
  // are shown.
  if (isDown_()) stepEyes();
  if (croc_.frameCount == 1 || croc_.frameCount % kSwayCheckPeriod == 0) sway();
}

}  // namespace wz
