// Expressions that are a string of looks. They are paced by the mouth, not by the irises: a look from elsewhere must
// not leave them without an end.
#include <array>
#include <optional>

#include "characters/anims/expression.h"
#include "characters/anims/motions.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"

namespace wz::motions {
namespace {

struct LookPoint {
  GazeOffset x, y;
};

// Forced, because these looks are points and a tilted character would refuse them.
void look(const Expression& e, const LookPoint& at, Ms dur = 100ms) {
  e.anims.followObj({.objX = at.x, .objY = at.y, .withTrans = true, .dur = dur, .force = true});
}

// ---- Trapped: it looks for a way out, finds none, and slumps.

struct TrappedStep {
  Ms after;  // the start of the step before
  void (*act)(const Expression&);
};

void slump(const Expression& e) {
  using enum Feeling;
  e.anims.animating = false;
  // Only a body that is not round sinks, by 15 units. The next expression gets `keepBody`, as it
  // would otherwise lift the body straight back up.
  moveXY({.obj = e.bp.body, .y = e.bp.bodyState() == BodyState::round ? 0 : 15, .dur = 80ms});
  // `cry` is listed twice and so has two chances in eight.
  e.anims.be(e.random.pick(std::array{sad, angry, surprised, silly, daa, unhappy, cry, cry}),
             {.keepBody = true, .jump = false});
}

// Each wait counts from the step before, so the acts fall at 580, 790, 960, 1270, 1720 and 1800
// ms, and the slump comes 1.8 seconds after the start.
constexpr TrappedStep kTrappedSteps[] = {
    {580ms,
     [](const Expression& e) {
       look(e, {Gaze::left, 7});
     }},
    {210ms,
     [](const Expression& e) {
       look(e, {Gaze::right, 7});
     }},
    {170ms,
     [](const Expression& e) {
       look(e, {8, Gaze::bot});
       e.bp.mouth.setMouthShape({.shape = MouthShape::sad, .y = 56});
     }},
    {310ms,
     [](const Expression& e) {
       look(e, {Gaze::neutral, Gaze::top});
       // Follows the look, which turns the head too, so that this tilt is the one that stays.
       rotateObj({.obj = e.bp.body, .v1 = -12, .dur = 150ms});
     }},
    {450ms, [](const Expression& e) { rotateObj({.obj = e.bp.body, .v1 = 0, .dur = 80ms}); }},
    {80ms, slump},
};

void playTrappedSteps(const Expression& e, const TrappedStep* step) {
  if (step == std::end(kTrappedSteps)) return;
  e.after(step->after, [e, step] {
    // The act must come before the next wait is queued: the third step sets a new mouth shape,
    // which would cancel a wait already there. After the slump nothing more is queued, so the
    // expression it started keeps its own wait.
    step->act(e);
    playTrappedSteps(e, step + 1);
  });
}

// ---- Somewhere new: quick glances, with changing faces.

constexpr Ms kGlanceTime = 120ms;

// Handed from one callback to the next by value, so each wait owns the progress so far.
struct Glances {
  int total;
  LookPoint ownTarget;
  int done = 0;
  std::optional<int> lastSpokeAt{};
  Voice voice{};
};

struct Utterance {
  MouthPose mouth;
  Voice voice;
};

// Changes eyes and mouth at once but only returns the matching voice; nextGlance() decides whether
// it is heard.
Voice pullFace(const Expression& e) {
  e.setEyes(e.random.pick(std::array<Eyes, 3>{{{kTallEye, kKnowingEye}, {kKnowingEye, kTallEye}, kWideEye}}), true);
  const std::array<Utterance, 5> utterances{{
      {{.shape = MouthShape::superHappy, .scale = {0.8f, 0.8f}}, {{"confident4"}, {"happy1"}}},
      {{.shape = MouthShape::happy}, {{"confident4"}, {"happy1"}}},
      {{.y = 53, .scale = {1.3f, 0.7f}}, {{"he1"}, {"he4"}, {"he3"}, {"effort3"}}},
      {{.shape = MouthShape::triangle, .x = 15, .y = 51},
       {{"he1"}, {"he2"}, {"he3"}, {"effort3"}, {"effort4"}, {"confident4"}}},
      {{.shape = MouthShape::happyLine, .x = -15, .rot = 14}, {{"he4"}, {"he3"}, {"effort3"}}},
  }};
  const Utterance utterance = e.random.pick(utterances);
  e.bp.mouth.setMouthShape(utterance.mouth);
  return utterance.voice;
}

void nextGlance(const Expression& e, Glances glances) {
  e.after(randRange(e.random, 200ms, 450ms), [e, glances]() mutable {
    if (glances.done == glances.total) {
      e.anims.animating = false;
      look(e, {0.f, 0.f}, kGlanceTime);
      // Half the time the last pulled face simply stays. `keepIris` leaves the irises to the look
      // that has just begun.
      if (e.random.oneIn(2)) e.anims.beInMood(Mood::neutral, {.keepIris = true});
      return;
    }
    // The first glance always pulls a face, so `voice` is filled before it can be played.
    if (glances.done == 0 || e.random.oneIn(4)) glances.voice = pullFace(e);
    const std::array<LookPoint, 5> targets{
        {{Gaze::right, 7}, {Gaze::left, 7}, {Gaze::right, Gaze::top}, {Gaze::left, Gaze::top}, glances.ownTarget}};
    look(e, e.random.pick(targets), kGlanceTime);
    // More than two glances must lie between sounds: after one at glance 0, the next can come at 3
    // at the earliest.
    if (e.random.oneIn(3) && (!glances.lastSpokeAt || glances.done - *glances.lastSpokeAt > 2)) {
      playVoice(e.anims.charObj(), glances.voice);
      glances.lastSpokeAt = glances.done;
    }
    ++glances.done;
    // Queued last, since pullFace() sets the mouth and would cancel it.
    nextGlance(e, glances);
  });
}

}  // namespace

void despair(const Expression& e) { playTrappedSteps(e, std::begin(kTrappedSteps)); }

// It has no face of its own.
bool lookAbout(Expression& e) {
  // Drops the end of whatever was running. It also clears `animating`, so the flag is set after
  // it. showFace() never runs here, which is why `feeling` is set by hand too.
  e.anims.cancelAnimTrans();
  e.anims.feeling = Feeling::outOfPortal;
  e.anims.animating = true;
  nextGlance(e, {e.random.range(1, 4), {e.random.between(-500, 500), e.random.between(-500, 500)}});
  return false;
}

}  // namespace wz::motions
