/*
 * Runs the pool as a small state machine. A splash lowers the water, starts a fountain and lets
 * the waves grow; they hold at full strength, then ebb to calm while the water refills. enterFrame
 * advances this each tick, and the state also sets how often bubbles appear. Bubbles live in a
 * group in the effect layer, rise by negative gravity and are popped at a surface worked out from
 * the back sheet's current scale. rest() must come before the first enterFrame, since it creates
 * that group.
 */
#include "elements/croc/crocWater.h"

#include <algorithm>

#include "elements/croc/b_crocSprite.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitions.h"
#include "level_engine/block.h"
#include "level_engine/gameContext.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// The depth of the water, as the scale of its picture: the more of the crocodile is out of it, the lower it stands.
constexpr float kFull = 1.1f;
constexpr float kLowered = 1.05f;
constexpr float kLowest = 1;
constexpr float kFrontDepth = 0.95f;  // of the back sheet's
constexpr float kBottomY = kCellSize / 2 + 2;
constexpr float kHeadIsUpAbove = -100;
constexpr Ms kDrainTime = 800ms;
constexpr Ms kRefillTime = 1600ms;

constexpr float kCalmStrength = 30;
constexpr float kFrontStrength = 0.65f;  // of the back sheet's
constexpr float kStrengthStep = 4;
constexpr int kTicksAtFullStrength = 20;
constexpr int kEbbPeriod = 4;  // ticks

constexpr float kFountainRise = 60;  // above the cell's centre, while the head is down

constexpr float kBubbleSize = 20;
constexpr Color kBubbleColor{0.1f, 0.9f, 0.6f};
constexpr Ms kBubbleLife = 2000ms;
constexpr int kBubbleCheckPeriod = 4;  // ticks

// The picture hangs from its top edge and the group turns it over, so that the water stands on the cell's floor.
Image& addWater(Group& sheet, float xScale) {
  sheet.setY(kBottomY);
  sheet.setXScale(xScale);
  Image& water = sheet.add<Image>(b_crocSprite.getSheet(sheet.runtime()), "water");
  water.setAnchorY(0);
  return water;
}

class Bubble : public LevelObject {
 public:
  Bubble(Spawn spawn, Vec2 position) : LevelObject(spawn, BlockName::unnamed, ForSun::transparent) {
    Random& random = runtime().random();
    Image& picture = add<Image>(crocDir + "bubble.png", Vec2{kBubbleSize, kBubbleSize});
    picture.setScale(random.range(6, 12) / 10.f);
    picture.setBlend(kBlendAdd);
    picture.setFillColor(kBubbleColor);
    setPosition(position);

    addPhBody({.obj = *this, .filter = filterWithAllExceptItself});
    picture.setAnchorX(random.range(1, 10) / 10.f);
    if (random.oneIn(5)) body()->applyForce({random.range(-5, 5) / 1000.f, 0});
    setRotation(random.range(1, 360));
    // Between -0.05 and -0.15, so that bubbles rise, each at its own pace.
    body()->setGravityScale(-random.range(5, 15) / 100.f);
    setAlpha(0);
    gradualAlpha({.obj = *this, .v1 = 1, .dur = 200ms});
  }

  void popIfAbove(float surfaceY) {
    // Heights grow downwards, so a smaller y is above the surface. A bubble still in the water
    // goes after two seconds. The flag keeps later checks from starting the fade again, as the
    // bubble stays in its group until the fade ends.
    if (leaving_ || (y() >= surfaceY && runtime().now() - born_ <= kBubbleLife)) return;
    leaving_ = true;
    body()->setGravityScale(0);
    gradualAlpha({.obj = *this, .v1 = 0, .dur = 150ms, .func = [this] { remove(); }});
  }

 private:
  Ms born_ = runtime().now();
  bool leaving_ = false;
};

}  // namespace

CrocWater::CrocWater(Block& croc)
    : croc_(croc),
      back_(croc.add<Group>()),
      front_(croc.add<Group>()),
      backWater_(addWater(back_, -1)),
      frontWater_(addWater(front_, 1)) {
  scaleWater(kFull, 0ms);
}

void CrocWater::rest() {
  scaleWater(kFull, 0ms);
  waveState_ = WaveState::none;
  setWaveStrength(kCalmStrength);
  bubbleCont_ = croc_.game().levelGr(croc_.levelNum()).mediumEffects->add<Group>();
}

void CrocWater::scaleWater(float scale, Ms dur, Ms delay) {
  // Negative scales keep the sheets turned over. A depth of 1.1 gives -1.1 behind and -1.045 in
  // front.
  for (const auto& [sheet, ySc] : {std::pair{&back_, -scale}, std::pair{&front_, -scale * kFrontDepth}}) {
    // The latest call wins; a delayed refill left running would undo a new splash.
    cancelAllTrans(sheet);
    if (dur == 0ms) {
      sheet->setYScale(ySc);
    } else {
      scaleObj({.obj = sheet, .ySc = ySc, .dur = dur, .del = delay, .ease = Ease::outQuad});
    }
  }
}

void CrocWater::setWaveStrength(float strength) {
  strength_ = strength;
  backWater_.setWobble(strength);
  frontWater_.setWobble(strength * kFrontStrength);
}

// May come while earlier waves still run: the strength then climbs on from its present value
// rather than from calm.
void CrocWater::splash(Splash kind, float headY) {
  const bool isSmall = kind == Splash::moveUp;
  waveState_ = WaveState::incr;
  maxStrength_ = isSmall ? 90 : 130;
  scaleWater(isSmall ? kLowered : kLowest, kDrainTime, 100ms);
  fountains_.add(*croc_.game().levelGr(croc_.levelNum()).frontEffects,
                 crocDir + (isSmall ? "em_water_fountain_small.json" : "em_water_fountain_medium.json"),
                 croc_.position() - Vec2{0, headY < kHeadIsUpAbove ? 0 : kFountainRise});
}

void CrocWater::enterFrame(float headY) {
  // Read before the waves are stepped, so a change of state alters the period from the next tick.
  // Calm water also skips a quarter of its turns.
  const int bubblePeriod = waveState_ == WaveState::incr ? 1 : waveState_ == WaveState::wait ? 2 : 5;
  stepWaves(headY);
  if (croc_.frameCount % bubblePeriod == 0 && (waveState_ != WaveState::none || !croc_.runtime().random().oneIn(4))) {
    spawnBubble();
  }
  if (croc_.frameCount % kBubbleCheckPeriod == 0) popBubbles();
}

void CrocWater::stepWaves(float headY) {
  if (waveState_ == WaveState::incr) {
    // From 30 to 130 takes 25 ticks; the next finds 134 above the limit, holds 130 and begins the
    // wait.
    if (strength_ + kStrengthStep > maxStrength_) {
      waveState_ = WaveState::wait;
      waitTime_ = 0;
    }
    setWaveStrength(std::min(strength_ + kStrengthStep, maxStrength_));
  } else if (waveState_ == WaveState::wait && ++waitTime_ == kTicksAtFullStrength) {
    waveState_ = WaveState::decr;
    // While the head is still up the water refills only partly, and the rest follows when the
    // waves are calm.
    scaleWater(headY < kHeadIsUpAbove ? kLowered : kFull, kRefillTime, 500ms);
  } else if (waveState_ == WaveState::decr && croc_.frameCount % kEbbPeriod == 0) {
    // One step every fourth tick, so the ebb from 130 to 30 takes about 100 ticks.
    if (strength_ - kStrengthStep < kCalmStrength) {
      waveState_ = WaveState::none;
      scaleWater(kFull, kRefillTime);
    }
    setWaveStrength(std::max(strength_ - kStrengthStep, kCalmStrength));
  }
}

void CrocWater::spawnBubble() {
  Random& random = croc_.runtime().random();
  constexpr float kReach = kCellSize / 2 - kBubbleSize;
  bubbleCont_->add<Bubble>(croc_.position() +
                           Vec2{random.between(-kReach, kReach), kCellSize / 2 - random.between(10, 40)});
}

void CrocWater::popBubbles() {
  // Uses the scale of the moment, so the surface follows a running drain or refill. The 0.98 gives
  // some slack: at a scale of 1.06, full needs 1.078 and fails, lowered needs 1.029 and holds, so
  // the surface is 10 above the centre.
  const auto reaches = [this](float depth) { return -back_.yScale() >= 0.98f * depth; };
  const float surfaceY = croc_.y() + (reaches(kFull) ? -30 : reaches(kLowered) ? -10 : 20);
  // Popping only starts a fade, so no bubble leaves the group during this loop.
  for (const auto& bubble : bubbleCont_->children()) static_cast<Bubble&>(*bubble).popIfAbove(surfaceY);
}

}  // namespace wz
