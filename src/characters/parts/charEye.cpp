/*
 * Builds one eye from four stacked whites and an iris, and brings it into the shape it is given.
 * All the pictures are loaded at once, so a new shape switches visibility, glides the eye and
 * iris, and sets the lid as a mask. The sign in `outward` mirrors sideways values, so both eyes
 * take the same shape.
 */
#include "characters/parts/charEye.h"

#include <algorithm>
#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/transitions.h"
#include "runtime/display/image.h"

namespace wz {
namespace {

// In the order of `EyeWhite`.
constexpr const char* kWhiteFiles[] = {"eye_white.png", "eye_white_tall.png", "eye_crying.png", "iris_spiral.png"};
constexpr float kRightSpiralTurnDeg = 70;

}  // namespace

CharEye::CharEye(Spawn spawn, Which which)
    : Group(spawn),
      outward(which == Which::left ? -1 : 1),
      white(add<Group>()),
      iris(add<Image>(charactersDir + "iris.png")) {
  for (const char* file : kWhiteFiles) white.add<Image>(charactersDir + file);
  if (which == Which::right) {
    variant(EyeWhite::cry).setXScale(-1);
    variant(EyeWhite::dizzy).setRotation(kRightSpiralTurnDeg);
  }
  // The eye is put in place first, so the glide that `setEyeShape` starts has no distance to
  // cover.
  const EyeShape plain;
  setPosition(outward * plain.eyeX, plain.eyeY);
  setEyeShape(plain);
}

void CharEye::setEyeShape(const EyeShape& shape, bool keepIris, Callback func) {
  showWhite(shape.white);
  // This has to come before the new motions below, or it would stop them too.
  cancelAllTrans(*this);
  setScale(1);
  white.setScale(shape.whiteScale.x, shape.whiteScale.y);
  moveXY({.obj = *this, .x = outward * shape.eyeX, .y = shape.eyeY, .dur = kFaceChangeTime, .func = std::move(func)});

  irisRest_ = {0, shape.neutralY};
  // With `neutralY` 5 and the other defaults, the iris may go from -11 to 11 across and from -6 to
  // 16 down.
  irisReach_ = {-shape.moveX, shape.neutralY - shape.minY, shape.moveX, shape.neutralY + shape.maxY};
  if (!keepIris || !irisReach_.contains(iris.position())) {
    moveXY({.obj = iris,
            .x = std::clamp(iris.x(), irisReach_.xMin, irisReach_.xMax),
            .y = std::clamp(iris.y(), irisReach_.yMin, irisReach_.yMax),
            .dur = kFaceChangeTime});
  }
  setLid(shape.lid);
}

void CharEye::showWhite(EyeWhite kind) {
  for (const auto& image : white.children()) image->setVisible(false);
  variant(kind).setVisible(true);
  // The spiral lies on the round white, which is an earlier child and so is drawn beneath it.
  if (kind == EyeWhite::dizzy) variant(EyeWhite::circle).setVisible(true);
  iris.setVisible(kind != EyeWhite::cry && kind != EyeWhite::dizzy);
}

void CharEye::setLid(const std::optional<EyeLid>& lid) {
  if (!lid) return clearMask();
  if (!mask()) setMask(charactersDir + "eye_mask.png");
  mask()->pose = {.position = {0, lid->y}, .scale = {1, lid->scaleY}, .rotation = -outward * lid->rot};
}

}  // namespace wz
