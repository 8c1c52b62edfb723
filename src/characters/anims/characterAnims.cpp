/*
 * Turns requests for an expression into a short-lived Expression, which works on the shared parts
 * and reports back through `animating` and `feeling`. One class serves level and menu characters
 * alike, so whatever needs the level checks `avatar_` first. The neutral face must be chosen
 * before it can be shown, and the constructor does both in that order.
 */
#include "characters/anims/characterAnims.h"

#include <span>

#include "characters/anims/expression.h"
#include "foundation/common/transitions.h"
#include "level_engine/commonLevel.h"
#include "level_engine/levelCharacter.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kBodyTurnBackTime = 120ms;
constexpr Ms kBodyMoveBackTime = 70ms;

// The first needs a mouth with a line shape.
constexpr Feeling kNeutralFaces[] = {
    Feeling::daaLine,         Feeling::confident,     Feeling::daa,     Feeling::daaLargerEyes, Feeling::daaMouthFar,
    Feeling::simpleSmallEyes, Feeling::simpleExamine, Feeling::careful, Feeling::dufus,         Feeling::dufus2,
    Feeling::afraidEyes,      Feeling::happySimple,   Feeling::simple,  Feeling::simple,
};

}  // namespace

CharacterAnims::CharacterAnims(CharParts& parts, LevelCharacter* avatar, const TrappedFlag* trapped)
    : bp(parts), avatar_(avatar), trapped_(avatar ? &avatar->commonLevel().trappedFlag() : trapped) {
  setNeutralFeeling();
  beNeutral({.mouthInstant = true, .mute = true});
}

DisplayObject& CharacterAnims::charObj() const { return *bp.parent(); }
Random& CharacterAnims::random() const { return bp.runtime().random(); }

void CharacterAnims::be(Feeling wanted, const FeelingOptions& options) {
  if (!bp.removed()) Expression(*this, wanted, options).start();
}

// Only stores the choice; beNeutral() shows it. A mouth that misses the line shape starts the draw
// at index 1 and so never draws `daaLine`, while `simple`, listed twice, has two chances. A given
// `kind` is taken unchecked.
void CharacterAnims::setNeutralFeeling(std::optional<Feeling> kind) {
  const int first = bp.mouth.missesLine() ? 1 : 0;
  myNeutralFeel_ = kind ? *kind : kNeutralFaces[random().range(first, static_cast<int>(std::size(kNeutralFaces)) - 1)];
}

void CharacterAnims::closeEyes() {
  for (CharEye* eye : {&bp.eyeL, &bp.eyeR}) eye->setEyeShape({.white = EyeWhite::cry});
}

void CharacterAnims::resetBody() {
  rotateObj({.obj = bp.body, .v1 = 0, .dur = kBodyTurnBackTime});
  moveXY({.obj = bp.body, .y = 0, .dur = kBodyMoveBackTime});
}

void CharacterAnims::cancelAnimTrans() {
  for (CharEye* eye : {&bp.eyeL, &bp.eyeR}) {
    cancelAllTrans(eye);
    cancelAllTrans(eye->iris);
  }
  cancelAllTrans(bp.mouth);
  cancelAllTrans(bp.body);
  // The wait on the mouth that would have ended the expression is gone by now, so the flag has to
  // be cleared here. The options' `func` is not called.
  animating = false;
}

bool CharacterAnims::badPersFeeling() const { return trapped_ && trapped_->on; }

bool CharacterAnims::isInPlay() const { return avatar_ && avatar_->commonLevel().gameStatus == GameStatus::play; }

bool CharacterAnims::canJump(const FeelingOptions& options) const {
  // These null checks also cover hop(), which uses the avatar and its body unchecked after a yes.
  // `ignorePhysics` waives only the test for a static body, `ignoreObjectAbove` only the one for
  // the neighbour.
  if (!avatar_ || !avatar_->body() || avatar_->isFocus()) return false;
  if (avatar_->body()->isStatic() && !options.ignorePhysics) return false;
  if (options.ignoreObjectAbove) return true;
  const CellBlocks above = avatar_->commonLevel().getNeighbour(*avatar_, Side::top);
  return above.stillSolidNow(*avatar_) || above.goThrough(*avatar_);
}

void CharacterAnims::hop(float force, const FeelingOptions& options) {
  if (canJump(options)) avatar_->body()->applyForce({0, -force});
}

}  // namespace wz
