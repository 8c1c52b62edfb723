/*
 * Plays one recipe on a character: picks eyes, mouth and voice, applies them to the parts, then
 * lets the recipe's motion or a plain wait bring the end. Later steps hang on the parts as
 * callbacks holding copies of the Expression, so changes to its fields must be made before a step
 * is queued. Whoever finishes clears `animating` and either calls `func` or passes it on.
 */
#include "characters/anims/expression.h"

#include <utility>

#include "foundation/common/transitions.h"
#include "runtime/core/random.h"

namespace wz {
namespace {

// An `unlessRefused` recipe hops when `jump` is absent and stays down only for `jump = false`. The
// remaining kinds, `never` aside, need an explicit `jump = true`.
bool wantsHop(Hop hop, std::optional<bool> jump) {
  return hop != Hop::never && jump.value_or(hop == Hop::unlessRefused);
}

}  // namespace

Expression::Expression(CharacterAnims& characterAnims, Feeling feeling, FeelingOptions feelingOptions)
    : anims(characterAnims),
      bp(anims.bp),
      random(anims.random()),
      options(std::move(feelingOptions)),
      recipe_(recipeFor(feeling)) {}

void Expression::start() {
  // False means that `prepare` has taken charge: it may call showFace() later, and that call skips
  // the check for cheerful recipes below.
  if (recipe_.prepare && !recipe_.prepare(*this)) return;
  if (recipe_.cheerful && anims.badPersFeeling()) return onlyLook();
  showFace();
}

void Expression::showFace() {
  // A recipe without eyes leaves them as they are, and one without mouths shows the plain one.
  Face face{.eyes = random.pick(recipe_.eyes),
            .mouth = random.pick(recipe_.mouths).value_or(MouthPose{}),
            .voice = recipe_.voice};
  if (recipe_.vary) recipe_.vary(*this, face);

  anims.animating = true;
  anims.feeling = recipe_.feeling;
  soundPlayed = say(face.voice);
  // Must precede lookAtTarget(), whose head turn rotates the same body and would otherwise be
  // undone.
  if (!options.keepBody) anims.resetBody();
  if (face.eyes) setEyes(*face.eyes, options.keepIris && !hasLookTarget());
  // A new mouth shape cancels the wait on the mouth. That drops the previous expression's next
  // step, and it is why this one's own wait is queued only afterwards.
  bp.mouth.setMouthShape(face.mouth, options.mouthInstant);
  lookAtTarget();
  if (wantsHop(recipe_.hop, options.jump)) anims.hop(face.hopForce, options);

  if (recipe_.motion) return recipe_.motion(*this);
  endAfter(kHoldTime);
}

void Expression::onlyLook() const {
  if (hasLookTarget()) {
    GazeRequest request = targetGaze();
    request.ignoreHead = request.ignoreHead || options.keepBody;
    request.func = options.func;
    anims.followObj(request);
  } else if (options.func) {
    options.func();
  }
}

void Expression::setEyes(const Eyes& eyes, bool keepIris, const Callback& func) const {
  bp.eyeL.setEyeShape(eyes.left, keepIris);
  // Only one eye carries `func`, so it is called once for the pair.
  bp.eyeR.setEyeShape(eyes.right, keepIris, func);
}

std::string Expression::say(const Voice& voice) const {
  return options.mute ? std::string() : playVoice(anims.charObj(), voice);
}

bool Expression::hasLookTarget() const {
  if (recipe_.look == Look::never) return false;
  const bool takesPoints = recipe_.look == Look::stay || recipe_.look == Look::andBack;
  return options.obj || (takesPoints && options.objX && options.objY);
}

GazeRequest Expression::targetGaze() const {
  const bool andBack = recipe_.look == Look::andBack || recipe_.look == Look::objAndBack;
  GazeRequest request{.obj = options.obj,
                      .withTrans = true,
                      .reset = andBack ? GazeReset::soft : GazeReset::none,
                      .ignoreHead = recipe_.feeling == Feeling::superHappy && options.loopHead == true};
  if (recipe_.look == Look::stay || recipe_.look == Look::andBack) {
    request.objX = options.objX;
    request.objY = options.objY;
  }
  return request;
}

void Expression::lookAtTarget() const {
  if (hasLookTarget()) anims.followObj(targetGaze());
}

void Expression::lookAhead() const {
  anims.followObj({.objX = Gaze::neutral, .objY = Gaze::neutral, .withTrans = true});
}

void Expression::after(Ms delay, Callback step) const {
  waitTrans({.obj = bp.mouth, .del = delay, .func = std::move(step)});
}

void Expression::end() const {
  // Cleared before `func` runs, since `func` may start another expression that sets the flag
  // again.
  anims.animating = false;
  if (options.func) options.func();
}

void Expression::endAfter(Ms delay) const {
  // Captures a copy, because the Expression made in be() is a temporary and is gone when the wait
  // is over.
  after(delay, [*this] { end(); });
}

void Expression::endLookingAhead() const {
  // Looks first, so that a gaze started by `func` in end() comes later and wins.
  lookAhead();
  end();
}

void Expression::handOn(Feeling next, bool mute) const {
  anims.animating = false;
  anims.be(next, {.mute = mute, .func = options.func});
}

}  // namespace wz
