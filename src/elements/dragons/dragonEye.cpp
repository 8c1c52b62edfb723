/*
 * Builds an eye from a still eyeball, an iris that slides over it and an animated lid, and turns a
 * gaze vector into a place for the iris. The constructor picks the iris's range by eye type; look
 * maps into that range, at once or as a short move, and isTurning tells callers whether such a
 * move still runs. The lid's sequences are defined here, but the head decides which one plays and
 * when.
 */
#include "elements/dragons/dragonEye.h"

#include "elements/dragons/b_dragon.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "runtime/display/sprite.h"

namespace wz {
namespace {

constexpr Bounds kFrontRange{-30, -20, 45, 25};
constexpr Bounds kBackRange{-45, -20, -11, 25};
constexpr float kBackNeutralX = -25;
constexpr float kWidestLook = 1000;

// Cover 1 is the open lid and cover 4 the closed one.
std::vector<Sequence> lidSequences(std::string_view prefix) {
  const auto covers = [prefix](int first, int last) { return numberedFrames(prefix, first, last); };
  return {{"normal1", covers(1, 1), 1000ms, 1},
          {"normal2", covers(1, 1), 2000ms, 1},
          {"blink", covers(1, 4), 300ms, 1},
          {"sleep", covers(4, 4), 5000ms, 1},
          {"sleep_look_large", covers(2, 2), 2000ms, 1},
          {"sleep_look_small", covers(3, 3), 2000ms, 1},
          {"sleep_after_large", covers(3, 4), 90ms, 1}};
}

}  // namespace

DragonEye::DragonEye(Spawn spawn, Type type, bool asleep)
    : Group(spawn), range_(type == Type::front ? kFrontRange : kBackRange) {
  b_dragon_headSprite.createSingleObj(*this, "eye_yellow");
  iris_ = b_dragon_headSprite.createSingleObj(*this, "iris");
  iris_->setScale(0.95f, 0.8f);
  iris_->setX(type == Type::front ? 0 : kBackNeutralX);
  lid_ =
      b_dragon_headSprite.createSprite(*this, lidSequences(type == Type::front ? "eyecoverfront_" : "eyecoverback_"));
  lid_->setScale(1.01f);
  lid_->setY(1);
  // Only selects the sequence; the head starts the lid in its initialize.
  if (asleep) lid_->setSequence("sleep");
}

void DragonEye::look(Vec2 vector, bool withTrans) {
  // Both axes share one input span: x = -1000 puts a front iris at -30 and a back one at -45,
  // while x = 1000 gives 45 and -11.
  const Vec2 place{twoDistMatch(vector.x, -kWidestLook, kWidestLook, range_.xMin, range_.xMax),
                   twoDistMatch(vector.y, -kWidestLook, kWidestLook, range_.yMin, range_.yMax)};
  if (withTrans) return moveXY({.obj = iris_, .x = place.x, .y = place.y, .dur = 100ms});
  // A glance still under way would go on moving the iris away from the place set next.
  cancelTrans(iris_, moveTransIndex);
  iris_->setPosition(place);
}

bool DragonEye::isTurning() const { return transActive(iris_, moveTransIndex); }

}  // namespace wz
