/*
 * Resolves the optional numbers of a placement into a complete transform for one purpose, with 0
 * for a missing offset and 1 for a missing scale.
 */
#include "bodyParts/placement.h"

namespace wz {
namespace {

using Value = std::optional<float>;

Value either(Value first, Value second) { return first ? first : second; }

PartTransform resolve(Value x, Value y, Value scale, Value scaleX, Value scaleY) {
  return {.x = x.value_or(0.f),
          .y = y.value_or(0.f),
          .xScale = either(scale, scaleX).value_or(1.f),
          .yScale = either(scale, scaleY).value_or(1.f)};
}

}  // namespace

PartTransform transformFor(const PartPlacement& p, PartPurpose purpose) {
  if (purpose == PartPurpose::menuBodyParts || purpose == PartPurpose::cloneObject) {
    return resolve(p.xAlone, p.yAlone, p.scaleAlone, p.scaleAloneX, p.scaleAloneY);
  }
  // Each value falls back before the axes are worked out, so a `scaleAlone` still beats a
  // `scaleGiftX` when `scaleGift` is empty.
  if (purpose == PartPurpose::gift) {
    return resolve(either(p.xGift, p.xAlone), either(p.yGift, p.yAlone), either(p.scaleGift, p.scaleAlone),
                   either(p.scaleGiftX, p.scaleAloneX), either(p.scaleGiftY, p.scaleAloneY));
  }
  return resolve(p.x, p.y, p.scale, p.scaleX, p.scaleY);
}

}  // namespace wz
