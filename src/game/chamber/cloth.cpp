/*
 * Shows one cloth that unrolls from a fixed wooden base and uncovers its content on the way. The
 * sprite and the content share a moving group, which is stretched as a whole, while a mask on the
 * content is lowered one step with each sprite frame. Callers fill `content()` first and then call
 * `rollDown` once.
 */
#include "game/chamber/cloth.h"

#include <algorithm>
#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/transitions.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kRollFrames = 14;
// For all frames together, so each lasts 50 ms.
constexpr Ms kRollTime = 700ms;
constexpr Vec2 kSpritePosition{0, 438};
constexpr float kSpriteScale = 1 / 0.7f;
constexpr float kMaskScale = 624.f / 194;  // the cloth's width over that of the mask's white part

// It stretches under its own weight, and springs back.
struct Stretch {
  TransIndex slot;
  float yScale;
  Ms delay, time;
};

// The stretch runs from 119 to 2149 ms and the return starts at 504 ms, so they overlap and each
// has its own slot.
constexpr Stretch kStretches[] = {{ownTransIndex(1), 1.06f, 119ms, 2030ms}, {ownTransIndex(2), 1, 504ms, 2800ms}};

Sequence rollDownSequence() {
  Sequence sequence{.name = "rollDown", .time = kRollTime, .loopCount = 1};
  for (int step = 1; step <= kRollFrames; ++step) sequence.frames.push_back(fmt::format("Empty_cloth{:04}", step));
  return sequence;
}

}  // namespace

Cloth::Cloth(Spawn spawn, const Def& def)
    : Group(spawn),
      maskSteps_(def.maskSteps),
      moving_(add<Group>()),
      sprite_(chamber_cloth.createSprite(moving_, {rollDownSequence()})),
      content_(moving_.add<Group>()) {
  setPosition(def.position);
  setScale(def.scale);
  // Added beside the moving group and not in it, so the wood does not stretch with the cloth.
  chamber_cloth.createSingleObj(*this, "woodbase_cloth").toBack();
  sprite_.setPosition(kSpritePosition);
  sprite_.setScale(kSpriteScale);

  content_.setPosition(def.contentPosition);
  content_.setScale(def.contentScale);
  content_.setVisible(false);
  Pose& mask = content_.setMask(cImgDir + "mask.jpg").pose;
  mask.position = {def.maskX, maskSteps_.front()};
  // The mask inherits the content's scale, which is divided out here. A door's cloth has about
  // 3.06, so its mask gets 3.22 / 3.06, or about 1.05.
  mask.scale = Vec2{1, 1} * (kMaskScale / def.contentScale);
}

void Cloth::rollDown(Ms delay, Callback onRolledDown) {
  content_.setVisible(true);
  sprite_.onSprite([this, onRolledDown = std::move(onRolledDown)](SpritePhase phase) {
    // Frames count from 1. With 13 steps, frame 1 takes the first, and frames 13 and 14 both take
    // the last.
    content_.mask()->pose.position.y = maskSteps_[std::min<std::size_t>(sprite_.frame(), maskSteps_.size()) - 1];
    // Set before the callback, which may already ask whether the cloth is down.
    rolledDown_ = phase == SpritePhase::ended;
    if (rolledDown_ && onRolledDown) onRolledDown();
  });
  waitTrans({.obj = *this, .del = delay, .func = [this] { startRolling(); }});
}

void Cloth::startRolling() {
  sprite_.play();
  for (const Stretch& stretch : kStretches) {
    scaleObj({.obj = moving_,
              .transIndex = stretch.slot,
              .ySc = stretch.yScale,
              .dur = stretch.time,
              .del = stretch.delay,
              .ease = Ease::outElastic});
  }
}

}  // namespace wz
