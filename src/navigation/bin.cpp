/*
 * Draws a bin from a base and a separate lid, and animates the lid. While hungry it loops between
 * -35 and -57; otherwise it returns to -35 within 200 ms. Both moves use moveYTransIndex, as they
 * drive the same coordinate.
 */
#include "navigation/bin.h"

#include "foundation/common/assetFolders.h"
#include "foundation/common/loops.h"
#include "foundation/common/transitions.h"
#include "runtime/display/image.h"

namespace wz {
namespace {

constexpr float kClosedY = -35;
constexpr float kOpenY = -57;

}  // namespace

Bin::Bin(Spawn spawn) : Group(spawn) {
  add<Image>(navImgDir + "binBase.png");
  cap_ = &add<Image>(navImgDir + "binCap.png");
  cap_->setY(kClosedY);
}

void Bin::setHungry(bool hungry) {
  if (hungry) {
    moveYLoop({.obj = cap_, .transIndex = moveYTransIndex, .v1 = kClosedY, .v2 = kOpenY, .dur = 430ms});
  } else {
    moveXY({.obj = cap_, .transIndex = moveYTransIndex, .y = kClosedY, .dur = 200ms});
  }
}

}  // namespace wz
