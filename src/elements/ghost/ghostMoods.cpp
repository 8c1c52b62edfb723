// The moods of a `Ghost`, and how the end of one sequence leads to the next.
#include <array>
#include <string>

#include "elements/ghost/b_ghost.h"
#include "elements/ghost/ghostFigure.h"
#include "elements/ghost/ghostReactions.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kScareSinksIn = 100ms;

struct Tune {
  const char* face;
  const char* sound;
};

constexpr std::array<Tune, 3> kTunes{
    {{"whistle_short", "whistle_1"}, {"whistle_long", "whistle_2"}, {"whistle_short", "whistle_3"}}};

// A glare turns to one side, stays there for a short, middling or long while, and turns back.
std::optional<std::string> nextOfGlare(const std::string& ended, Random& random) {
  // "lookLeftAngry_anim" leads to, say, "lookLeftAngry2", and that to
  // "lookFrontFromLeftAngry_anim", which matches neither prefix and ends the chain. The "_anim"
  // test must come first, because such a name also starts with the plain glare.
  for (const std::string side : {"Left", "Right"}) {
    const std::string glare = "look" + side + "Angry";
    if (ended == glare + "_anim") return glare + std::to_string(random.range(1, 3));
    if (ended.starts_with(glare)) return "lookFrontFrom" + side + "Angry_anim";
  }
  return std::nullopt;
}

}  // namespace

// Drops the step that the old state was waiting to take.
void Ghost::enterState(State state) {
  // For example, a glare within 100 ms of a scare cancels the character's delayed reaction to it.
  cancelTrans(*this, delTransIndex);
  state_ = state;
}

void Ghost::backToNormal() {
  // Late sprite endings may call this, and they must not wake a dizzy or vanished ghost.
  if (isOverwhelmed()) return;
  enterState(State::normal);
  figure_.setBodySequence("simple_no_face");
  figure_.setFaceSequence("neutral_no_iris");
}

// Without a side it glares at the mirror that lights it, or else to the left.
void Ghost::becomeAngry(std::optional<Side> side, bool excludeWorried) {
  if (isOverwhelmed()) return;
  lastAngry_ = runtime().now();
  enterState(State::negative);
  figure_.setBodySequence("simple_no_face");
  // The end of "worried" calls becomeAngry again, so the worried look may repeat before a glare
  // follows.
  if (!excludeWorried && runtime().random().oneIn(3)) return figure_.setFaceSequence("worried");
  if (!side && isLitFromX_) side = sideOf(*isLitFromX_);
  figure_.setFaceSequence(side == Side::right ? "lookRightAngry_anim" : "lookLeftAngry_anim");
}

void Ghost::startFart() {
  // The mood runs through a chain of endings: "fartLoop", "fartBeforeBody", letFartGo with the
  // "fart" body, "fartAfterBody", and back to normal.
  state_ = State::fart;
  figure_.setFaceSequence("fartLoop");
  figure_.setBodySequence("simple_no_face");
  periods().fart = runtime().random().range(80, 250);
  lastFart_ = runtime().now();
}

void Ghost::letFartGo() {
  figure_.hideFace();
  figure_.setBodySequence("fart");
  turn(0, 300ms, 200ms);
  // Rises 12 units, sinks to 5 below rest and returns, which takes about 1420 ms with the pauses.
  glide(Axis::y, -12, 400ms, Ease::outQuad, 200ms,
        [this] { glide(Axis::y, 5, 400ms, Ease::outQuad, 20ms, [this] { glide(Axis::y, 0, 400ms, Ease::outQuad); }); });
  playSound(*this, runtime().random().oneIn(2) ? "fart1" : "fart2");
}

void Ghost::whistle() {
  state_ = State::whistle;
  const Tune tune = runtime().random().pick(kTunes);
  figure_.setFaceSequence(tune.face);
  playSound(*this, tune.sound);
  figure_.setBodySequence("simple_no_face");
  periods().whistle = runtime().random().range(80, 250);
  reactToWhistle(*this);
}

void Ghost::push(bool fromBump) {
  state_ = State::normal;
  // The character may have left the next column, and then there is no side to shove toward.
  if (!charAtSide_) return;
  Random& random = runtime().random();
  // The worried face is ruled out so that the ghost looks at the one it shoves.
  becomeAngry(charAtSide_, true);
  periods().push = random.range(100, 200);
  shove(*charAtSide_, fromBump ? 0ms : randRange(random, 200ms, 800ms));
}

void Ghost::scare() {
  if (isOverwhelmed() || state_ == State::scare || state_ == State::afterDizzy) return;
  const Side side = sideOf(game().charGr().x());
  // A second scare within 3000 ms becomes a mere glare, with a reaction of its own.
  if (since(lastScare_) <= kTimeBetweenScares) {
    becomeAngry(side);
    return reactToRepeatedScare(*this);
  }

  Random& random = runtime().random();
  state_ = State::scare;
  lastScare_ = runtime().now();
  playSound(*this, "boo_" + std::to_string(random.range(1, 5)));
  figure_.hideFace();
  figure_.setBodySequence(random.oneIn(2) ? "scareA" : "scareB");
  lunge(side);
  waitTrans({.obj = *this, .del = kScareSinksIn, .func = [this] {
               // Counts as a cry of the character, so a shove within the next 4000 ms stays mute
               // in afterShove.
               lastCharVoice_ = runtime().now();
               reactToScare(*this);
             }});
}

void Ghost::onFaceEnded() {
  Sprite& face = figure_.face();
  const std::string ended = face.sequence();
  // Comes before the branches, so that letFartGo can still replace the plain body with its own
  // sequence.
  figure_.setBodySequence("simple_no_face");
  if (const auto next = nextOfGlare(ended, runtime().random())) {
    face.play(*next);
  } else if (ended == "worried") {
    becomeAngry();
  } else if (ended == "fartLoop") {
    face.play("fartBeforeBody");
    // Brings the ghost back to rest while "fartBeforeBody" plays. driftLoop refuses to start in
    // this mood, so it does not pull the ghost away again.
    glide(Axis::x, 0, 500ms, Ease::outQuad);
    glide(Axis::y, 0, 560ms, Ease::outQuad);
  } else if (ended == "fartBeforeBody") {
    letFartGo();
  } else if (ended == "fartAfterBody" || ended.starts_with("whistle")) {
    backToNormal();
  }
}

void Ghost::onBodyEnded() {
  const std::string ended = figure_.bodySprite().sequence();
  if (ended == "vanish") {
    leavePlay();
  } else if (ended == "fart") {
    figure_.setFaceSequence("fartAfterBody");
    figure_.setBodySequence("simple_no_face");
    reactToFart(*this);
  } else if (ended.starts_with("scare")) {
    // With no side given, the glare goes to the mirror if the ghost is lit, and otherwise to the
    // left.
    becomeAngry();
  }
}

}  // namespace wz
