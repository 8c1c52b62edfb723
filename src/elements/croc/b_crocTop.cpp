/*
 * A block with no visible picture whose static physics body does all the work: solid at first, a
 * sensor once opened, solid again on reset.
 */
#include "elements/croc/b_crocTop.h"

#include "foundation/common/phBody.h"
#include "level_engine/commonLevel.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

constexpr Vec2 kSize{kCellSize - 150, kCellSize - 2};

}  // namespace

CrocTop::CrocTop(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
  add<Rect>(kSize);
  defAlpha = 0;
  setAlpha(defAlpha);
  isDynamic = true;
  forSun = ForSun::transparent;
  ignoreCollisionGeneric = true;
  addPhBody({.obj = *this, .filter = filterWithAll, .isStatic = true, .friction = kDefaultFriction});
}

void CrocTop::open() {
  // A sensor still detects contacts but pushes nothing back, so the body can stay.
  body()->setSensor(true);
  commonLevel().moveBlockToMatrixInactive(*this);
}

void CrocTop::reset() { body()->setSensor(false); }

}  // namespace wz
