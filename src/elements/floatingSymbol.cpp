/*
 * Animates a symbol through its whole short life: it fades in, grows and rises while it sways and
 * tilts, then fades out and is removed. floatAway starts all the motions together, and the end of
 * the rise hands over to fadeOut. The caller must have placed the symbol first, since the motions
 * start from its current position.
 */
#include "elements/floatingSymbol.h"

#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "runtime/display/displayObject.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kRiseTime = 4000ms;
constexpr Ms kGrowTime = 1500ms;
constexpr Ms kFadeInTime = 500ms;
constexpr Ms kFadeOutTime = 1000ms;
constexpr float kAlpha = 0.6f;
constexpr float kLastRise = 100;

void fadeOut(DisplayObject& symbol) {
  moveXY({.obj = symbol, .transIndex = moveYTransIndex, .y = symbol.y() - kLastRise, .dur = kFadeOutTime});
  if (symbol.runtime().random().oneIn(2)) scaleObj({.obj = symbol, .sc = symbol.xScale() / 2, .dur = kFadeOutTime});
  // The last step, at 4000 + 1000 = 5000 ms. The sway has no end of its own and stops with the
  // removal.
  gradualAlpha({.obj = symbol, .v1 = 0, .dur = kFadeOutTime, .func = [&symbol] { symbol.remove(); }});
}

void sway(DisplayObject& symbol, Random& random) {
  const float reach = random.range(20, 50);
  moveXLoop(
      {.obj = symbol, .v1 = symbol.x() - reach, .v2 = symbol.x() + reach, .dur = randRange(random, 1200ms, 2200ms)});
  const float tilt = random.range(10, 40);
  // Swings about the tilt that floatAway has just set, so sway must come after it: a rotation of
  // 10 with a tilt of 20 gives -10 to 30.
  rotateLoop({.obj = symbol,
              .v1 = symbol.rotation() - tilt,
              .v2 = symbol.rotation() + tilt,
              .dur = randRange(random, 800ms, 1400ms)});
}

}  // namespace

void floatAway(DisplayObject& symbol, float startScale, float targetScale) {
  Random& random = symbol.runtime().random();
  // An anchor from 0.5 to 1 on each axis makes symbols turn about different points.
  symbol.setAnchorX(random.range(5, 10) / 10.f);
  symbol.setAnchorY(random.range(5, 10) / 10.f);
  symbol.setScale(startScale);
  symbol.setAlpha(0);
  symbol.setRotation(random.range(-15, 15));

  moveXY({.obj = symbol,
          .transIndex = moveYTransIndex,
          .y = symbol.y() - random.range(300, 600),
          .dur = kRiseTime,
          .func = [&symbol] { fadeOut(symbol); }});
  scaleObj({.obj = symbol, .sc = targetScale, .dur = kGrowTime});
  gradualAlpha({.obj = symbol, .v1 = kAlpha, .dur = kFadeInTime});
  sway(symbol, random);
}

}  // namespace wz
