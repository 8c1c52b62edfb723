/*
 * Swings a hanging bat until it is taken, then flies it to a point beyond a corner of the screen.
 * flee() picks the corner from the quarter of the screen the bat is in, then starts separate
 * transitions side by side for scale, rotation, x and y. The horizontal move leads the rest: its
 * start sets the wings flapping, and its end begins the fade that finally removes the bat.
 */
#include "elements/collectibles/bat.h"

#include "castles/castleSheets.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "runtime/display/sprite.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kSwingDeg = 4;
constexpr float kBeyondScreen = 150;
constexpr Ms kTakeOffDelay = 250ms;
constexpr Ms kVanishTime = 500ms;

struct Flight {
  Ease easeX;
  Ease easeY;
  float turnDeg;
  Ms turnTime;
};

// Upper, then lower; left, then right.
constexpr Flight kFlights[2][2] = {
    {{Ease::outSine, Ease::inQuad, 50, 500ms}, {Ease::outQuad, Ease::inOutSine, -30, 1200ms}},
    {{Ease::inQuad, Ease::outQuad, 30, 1200ms}, {Ease::inQuad, Ease::outInSine, 0, 1200ms}},
};

}  // namespace

Bat::Bat(Spawn spawn, const CreateBlockArgs& args)
    : Bug(spawn, args, "bat_flap.mp3"), bat_(sheets().createSpriteFromCommonSprite(*this, CollectibleKind::bats)) {
  offsetInCell.y = -112;
  // Anchored at its top, the picture hangs down from the block's origin, so turning the block
  // swings it about the point it hangs from.
  bat_.setAnchorY(0);
  bat_.setSequence("hang");
  createEyes(*this, {-9, 122}, {9, 122});
}

void Bat::initBlockInMatrix() {
  if (isTaken) return;
  // The random duration keeps several bats from swinging in step.
  swingLoop({.obj = *this, .v1 = -kSwingDeg, .dur = randRange(runtime().random(), 800ms, 1000ms)});
  lookAround();
}

void Bat::flee() {
  reorderGroup({.group = game().chapterGr().frontGridObjects, .objToInsert = *this});
  bat_.setSequence("hangOpen");

  const Bounds& screen = runtime().screen().visible;
  // With 0 to 1000 visible across, a bat at 500 or more heads right to 1150, and one at 499 heads
  // left to -150.
  const bool right = localToContent().x >= (screen.xMin + screen.width()) / 2;
  const bool lower = localToContent().y >= (screen.yMin + screen.height()) / 2;
  // Must follow reorderGroup(): the target has to be in the coordinates of the group the bat now
  // flies in.
  const Vec2 corner = parent()->contentToLocal({right ? screen.xMax + kBeyondScreen : screen.xMin - kBeyondScreen,
                                                lower ? screen.yMax + kBeyondScreen : screen.yMin - kBeyondScreen});
  // The flags serve as indices: low on the left is kFlights[1][0], a turn of 30 degrees in 1200
  // ms.
  const Flight& flight = kFlights[lower][right];

  scaleLoop({.obj = *this, .v1 = 1.3f, .v2 = 1, .dur = 150ms, .times = 2, .startValue = 1});
  rotateObj({.obj = *this, .v1 = flight.turnDeg, .dur = flight.turnTime, .ease = Ease::outQuad});
  const auto flap = [this] {
    bat_.play("fly");
    playSound(*this, "bug_move");
  };
  const auto vanish = [this] {
    scaleObj({.obj = *this, .sc = 0.4f, .dur = kVanishTime});
    gradualAlpha({.obj = *this, .v1 = 0, .dur = kVanishTime, .func = [this] { remove(); }});
  };
  moveXY({.obj = *this,
          .transIndex = moveYTransIndex,
          .y = corner.y,
          .dur = 700ms,
          .del = kTakeOffDelay,
          .ease = flight.easeY});
  // Carries the callbacks because it ends last, at 250 + 1000 ms against 250 + 700 ms for the
  // vertical move.
  moveXY({.obj = *this,
          .transIndex = moveXTransIndex,
          .x = corner.x,
          .dur = 1000ms,
          .del = kTakeOffDelay,
          .ease = flight.easeX,
          .start = flap,
          .func = vanish});
}

}  // namespace wz
