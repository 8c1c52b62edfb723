// What the level character does when nothing happens: it looks about, and now and then changes its face.
#include <array>

#include "characters/character.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// In content units, to the left of the dragon's position.
constexpr float kGiftsLandLeftOfDragon = 1000;

GazeRequest lookAt(Vec2 offset, bool force = false) {
  return {.objX = offset.x, .objY = offset.y, .withTrans = true, .force = force};
}

GazeRequest lookAt(const Ref<DisplayObject>& obj) { return {.obj = obj, .withTrans = true, .force = true}; }

Vec2 anywhere(Random& random) { return {random.between(-500, 500), random.between(-500, 500)}; }

// ---- In the chamber

GazeRequest watchSweets(const DragonBlock& dragon, Random& random) {
  // The pick is empty without sweets, and a picked sweet may be gone or hidden. In those cases a
  // roll decides: four in seven for the dragon's front eye, two for up and right, one for straight
  // up.
  if (const auto sweet = random.pick(dragon.sweets); sweet && *sweet && (*sweet)->isVisible()) return lookAt(*sweet);
  const int roll = random.range(1, 7);
  if (roll <= 4) return lookAt(dragon.eyeFront);
  return lookAt(roll == 7 ? Vec2{0, -500} : Vec2{500, -300}, true);
}

GazeRequest watchGifts(const DragonBlock& dragon, Vec2 from, Random& random) {
  if (dragon.gifts.empty()) return lookAt(anywhere(random));
  if (random.oneIn(2)) return lookAt(random.pick(dragon.gifts).value_or(nullptr));
  // Gaze offsets count from the character. With the dragon at x 1600 and the character at 300, it
  // looks 300 to the right.
  return lookAt(dragon.position() - Vec2{kGiftsLandLeftOfDragon, 0} - from);
}

GazeRequest watchExits(Random& random) {
  // Repeated entries are weights: left and right have two chances in seven each, the other three
  // one each.
  return lookAt(random.pick(
      std::array<Vec2, 7>{{{-800, 0}, {-800, 0}, {800, 0}, {800, 0}, {0, 0}, {0, -500}, anywhere(random)}}));
}

// ---- In a level

// Into the level rather than out of it, and more often down than up.
Vec2 drawIdleTarget(const Cell& cell, Random& random) {
  // In the first column x runs from 0 to 400, in the last from -400 to 0. Rows 1 and 2 never give
  // an upward look, and lower rows give one a quarter of the time.
  const float x = random.between(cell.column == 1 ? 0 : -400, cell.column == kMaxColumns ? 0 : 400);
  return {x, cell.row > 2 && random.oneIn(4) ? random.between(-400, -150) : random.between(0, 400)};
}

struct RisingTarget {
  GazeOffset x, y;
};

// Mostly up to where it is going; from the top row, down to where it was.
RisingTarget randomLookTarget(const Cell& cell, Random& random) {
  GazeOffset x = Gaze::neutral;
  // Two times in three the gaze stays centred sideways. Otherwise the outer columns look inward
  // and the rest toss a coin.
  if (random.oneIn(3)) {
    const bool right = cell.column == 1 || (cell.column != kMaxColumns && random.oneIn(2));
    x = right ? 300.f : -300.f;
  }
  return {x, cell.row == 1 && !random.oneIn(4) ? Gaze::bot : Gaze::top};
}

}  // namespace

// Null when the level has no dragon. The idle steps fetch it afresh each time and test it before
// use.
DragonBlock* Character::activeDragon() const { return game().levelGr(commonLevel().activeLevelNum).dragon.get(); }

// Even in a status with no idle step the timer is armed again, so idling resumes by itself when
// the status changes.
void Character::randomAnim(bool restartNow) {
  switch (commonLevel().gameStatus) {
    case GameStatus::waitForReset:
    case GameStatus::eatSweets:
      break;
    case GameStatus::throwSweets:
    case GameStatus::throwGifts:
    case GameStatus::gates:
      idleInChamber();
      break;
    default:
      idleInLevel();
  }
  // A call from outside the timer finds a step still pending; left alone, it would start a second
  // chain of steps.
  myTimer_.cancel();
  myTimer_ = startTimer(*this, restartNow ? 1ms : idlePause(), [this] { randomAnim(); });
}

Ms Character::idlePause() const {
  Random& random = runtime().random();
  // Tested ahead of the status, so a rising character keeps this pace whatever the game is doing.
  if (isRising()) return randRange(random, 800ms, 1500ms);
  switch (commonLevel().gameStatus) {
    case GameStatus::throwSweets:
    case GameStatus::throwGifts:
      return randRange(random, 300ms, 600ms);
    case GameStatus::gates:
      return randRange(random, 500ms, 800ms);
    default:
      return randRange(random, 1000ms, 3500ms);
  }
}

void Character::idleInChamber() {
  Random& random = runtime().random();
  if (!animating() && random.oneIn(4)) {
    using enum Feeling;
    // Happy and super happy are listed twice, so each comes up two times in six, the others once.
    const Feeling face = random.pick(std::array{happy, superHappy, happy, superHappy, surprised, crafty});
    be(face,
       {.keepIris = true, .keepBody = true, .mute = random.oneIn(2), .jump = false, .type = SurpriseType::mouthSmile});
  }
  const GameStatus status = commonLevel().gameStatus;
  const DragonBlock* dragon = activeDragon();
  if (!dragon || status == GameStatus::gates) return followObj(watchExits(random));
  followObj(status == GameStatus::throwSweets ? watchSweets(*dragon, random) : watchGifts(*dragon, position(), random));
}

void Character::idleInLevel() {
  if (animating()) return;
  // A character that already follows an object keeps its gaze, but may still change its face: two
  // times in three after a look at the dragon, otherwise every second time.
  const bool sawDragon = !objToFollow && idleGlance();
  Random& random = runtime().random();
  if (sawDragon ? !random.oneIn(3) : random.oneIn(2)) idleMood();
}

// Answers whether it went to the level's dragon.
bool Character::idleGlance() {
  Random& random = runtime().random();
  // With reversed gravity this branch is certain; on a lift it is taken half the time, and the
  // ordinary glance the other half.
  if ((onLift && random.oneIn(2)) || gravityScale() < 0) {
    const auto [x, y] = randomLookTarget(cell, random);
    followObj({.objX = x,
               .objY = y,
               .withTrans = true,
               .reset = GazeReset::soft,
               .resetDelay = randRange(random, 1000ms, 3500ms)});
    return false;
  }
  GazeRequest request = idleGlanceAt(drawIdleTarget(cell, random), random);
  const DragonBlock* dragon = activeDragon();
  const bool atDragon = dragon && dragon->canBeLooked && !random.oneIn(3);
  if (atDragon) {
    request.obj = dragon->eyeFront;
    // The offsets of the idle target are dropped, leaving the eye as the only target.
    request.objX = request.objY = std::nullopt;
  }
  followObj(request);
  return atDragon;
}

void Character::idleMood() {
  Random& random = runtime().random();
  if (anims_.badPersFeeling()) {
    // One in three is trapped. The remaining two thirds split again, giving two ninths neutral and
    // four ninths negative.
    if (random.oneIn(3)) return be(Feeling::trapped);
    beInMood(random.oneIn(3) ? Mood::neutral : Mood::negative,
             {.keepIris = true, .jump = false, .excludeDefault = true});
  } else if (isRising()) {
    const auto [x, y] = randomLookTarget(cell, random);
    beInMood(random.oneIn(4) ? Mood::neutral : Mood::positive,
             {.objX = x, .objY = y, .jump = false, .excludeSilly = true});
  } else {
    beInMood(Mood::neutral, {.keepIris = true, .priorityOnNeutral = true});
  }
}

}  // namespace wz
