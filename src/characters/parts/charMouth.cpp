/*
 * Builds every shape of a mouth plus a tongue as children of one group, and poses the mouth by
 * showing one of them. The order of the children matters: `shape` and `tongue` find them by index,
 * so the shapes come first, in the order of `kMouthShapes`, and the tongue last. Both the
 * constructor and `wear` set the entry before `build` reads it.
 */
#include "characters/parts/charMouth.h"

#include <algorithm>

#include "bodyParts/frameNames.h"
#include "characters/bodyPart.h"
#include "characters/parts/charEye.h"
#include "foundation/common/drag.h"
#include "foundation/common/listeners.h"
#include "foundation/common/transitions.h"

namespace wz {
namespace {

constexpr float kTongueRoot = 0.1f;  // of its height
constexpr Ms kTongueFoldTime = 80ms;
constexpr Pose kFoldedTongue{.scale = {0.75f, 0.2f}, .rotation = 10};

// The lower limit wins when the two cross.
float limited(float value, std::optional<float> low, std::optional<float> high) {
  // A missing limit is replaced by the value itself and so changes nothing. With a low of 60 and a
  // high of 40, a value of 50 is cut to 40 and then raised to 60.
  const float capped = std::min(value, high.value_or(value));
  return std::max(capped, low.value_or(capped));
}

}  // namespace

CharMouth::CharMouth(Spawn spawn, const BodyPartEntry& mouth) : Group(spawn), entry_(&mouth) { build(); }

void CharMouth::wear(const BodyPartEntry& mouth) {
  if (mouth.id == entry_->id) return;
  entry_ = &mouth;
  // The group outlives its shapes, so a fade, a drag or a listener from the old mouth would
  // otherwise carry over to the new one.
  setAlpha(1);
  forceStopTouch(*this);
  removeTouchTapListener(*this);
  removeChildren();
  build();
}

void CharMouth::build() {
  for (const MouthShape which : kMouthShapes) createMouthSprite(*this, *entry_, which);
  // Anchored near its top, the tongue shrinks and turns about its root when it folds.
  add<Image>(getBodyPartSheet(runtime(), PartType::props), kTongueFrame).setAnchorY(kTongueRoot);
  setMouthShape({}, true);
}

void CharMouth::setMouthShape(const MouthPose& pose, bool instant) {
  const LipsValues& lips = entry_->traits.lips;
  const Vec2 place{limited(pose.x, lips.minX, lips.maxX), limited(pose.y, lips.minY, lips.maxY)};
  cancelAllTrans(*this);
  if (instant) {
    setPosition(place);
    setRotation(pose.rot);
  } else {
    moveXY({.obj = *this, .x = place.x, .y = place.y, .dur = kFaceChangeTime});
    rotateObj({.obj = *this, .v1 = pose.rot, .dur = kFaceChangeTime});
  }
  // Scale has upper limits only, and it changes at once even when the place and the tilt glide.
  setScale(limited(pose.scale.x, {}, lips.maxScX), limited(pose.scale.y, {}, lips.maxScY));

  for (const auto& part : children()) part->setVisible(false);
  shape(lips.roundIsClosed ? pose.openShape.value_or(pose.shape) : pose.shape).setVisible(true);
}

void CharMouth::hideTongue(Ms delay) {
  const auto [xScale, yScale] = kFoldedTongue.scale;
  // `parentLvl` puts these motions in the mouth's slots, where `cancelAllTrans` on the mouth finds
  // them. They share one delay and duration, so the tongue is hidden when all three are done.
  scaleObj({.obj = tongue(),
            .transIndex = kTongueScXSlot,
            .parentLvl = 1,
            .xSc = xScale,
            .dur = kTongueFoldTime,
            .del = delay});
  scaleObj({.obj = tongue(),
            .transIndex = kTongueScYSlot,
            .parentLvl = 1,
            .ySc = yScale,
            .dur = kTongueFoldTime,
            .del = delay});
  rotateObj({.obj = tongue(),
             .transIndex = kTongueRotSlot,
             .parentLvl = 1,
             .v1 = kFoldedTongue.rotation,
             .dur = kTongueFoldTime,
             .del = delay,
             .func = [this] { tongue().setVisible(false); }});
}

}  // namespace wz
