/*
 * Turns light, nearby movement, timers and chance into the moods of a ghost. The movement hooks
 * and collisions feed the gaze, charAtSide_ and the direct reactions. Each tick takes the light
 * first, then picks at most one mood, then moves the eyes and restarts the drift, while state_
 * decides which of these may act. Time stamps keep glares, scares and bumps apart.
 * initBlockInMatrix has to run before the first tick, since it stores rest_, from which motion is
 * measured, and connects the sprite endings that lead from one mood to the next.
 */
#include "elements/ghost/b_ghost.h"

#include <cmath>
#include <cstdlib>

#include "elements/ghost/ghostFigure.h"
#include "elements/ghost/ghostReactions.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/activeLevel.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kMaxFrameCount = 5000;
constexpr float kHoverHeight = 10;  // above its cell's centre
// Pulls every side inward, so the box that bars the character is 40 units narrower and 45 units
// shorter than the picture.
constexpr EdgeOffsets kBodyInset{.left = 20, .right = -20, .top = 35, .bottom = -10};
constexpr int kWatchedColumns = 2;
constexpr float kCarriedUpToGravity = 0.5f;

// Speeds of a bump, in content units a tick.
constexpr float kLightestBump = 5;
constexpr float kStartlingBump = 30;
constexpr Ms kTimeBetweenBumps = 1000ms;

constexpr int kLightCheckPeriod = 50;  // ticks
constexpr int kDriftCheckPeriod = 25;
constexpr Ms kTimeBetweenGlares = 1200ms;
constexpr Ms kSulkTime = 3000ms;
constexpr Ms kSulkTimeAfterDizzy = 4000ms;
constexpr Ms kTimeBetweenFarts = 20'000ms;
constexpr float kPushReach = 260;

bool isCharacterOnFoot(const Block& block) { return block.isCharacter() && block.gravityScale() > kCarriedUpToGravity; }

}  // namespace

Ghost::Ghost(Spawn spawn, const CreateBlockArgs& args)
    : AnimalBlock(spawn, args), figure_(add<GhostFigure>(*this, [this] { return state_ == State::normal; })) {
  isDynamic = true;
  hearsCollisions = true;
  noSoundOnHit = true;
  forSun = ForSun::transparent;
  resetFrameCount = kMaxFrameCount;
  offsetInCell.y = -kHoverHeight;

  Random& random = runtime().random();
  // The periods are shared, so building a ghost also redraws them for the ghosts that already
  // exist.
  periods().fart = random.range(80, 250);
  periods().whistle = random.range(80, 250);
  periods().push = random.range(100, 200);
  std::vector<SoundDescription> sounds;
  for (const char* id : {"fart1", "fart2", "ghost_disappear", "ghost_hit_by_light", "ghost_push", "boo_1", "boo_2",
                         "boo_3", "boo_4", "boo_5", "whistle_1", "whistle_2", "whistle_3"}) {
    sounds.push_back({id});
  }
  loadSounds(*this, args.soundsDir(), sounds, {.loadSoundsOnly = true});
}

void Ghost::initBlockInMatrix() {
  // Runs while state_ is still unset, so watch cannot set off a glare at whoever stands nearby
  // from the start.
  checkInitState();
  rest_ = position();
  figure_.face().onSprite([this](SpritePhase phase) {
    if (phase == SpritePhase::ended) onFaceEnded();
  });
  figure_.bodySprite().onSprite([this](SpritePhase phase) {
    if (phase == SpritePhase::ended) onBodyEnded();
  });
  addPhBody({.obj = *this,
             .bodyShape = rectContentBounds(*this, kBodyInset),
             .filter = filterWithCharacter,
             .isStatic = true,
             .friction = kDefaultFriction});
  backToNormal();
}

void Ghost::reset() {
  totalRaysTouched_ = 0;
  isLitFromX_.reset();
  charAtSide_.reset();
  // Has to precede backToNormal, which does nothing for a dizzy or vanished ghost.
  state_ = State::normal;
  cancelAllTrans(*this);
  setRotation(0);
  figure_.gaze().reset();
  backToNormal();
}

Ghost::Periods& Ghost::periods() const { return game().moduleState<Periods>(); }

Ms Ghost::since(Ms stamp) const { return runtime().now() - stamp; }

// ---- What it notices

void Ghost::checkInitState() {
  // For a ghost in column 7 this covers columns 5 to 9 of its own row.
  const Region near{cell.row, {cell.column - kWatchedColumns, cell.column + kWatchedColumns}};
  for (Block* block : commonLevel().getMovableBlocks({.levelNum = levelNum(), .region = near, .excludeAuto = true})) {
    watch(*block->asMovable());
    if (std::abs(block->cell.column - cell.column) == 1) noteSideOf(*block->asMovable());
  }
}

void Ghost::watch(MovableBlock& obj) {
  if (figure_.gaze().watch(obj) && state_ == State::normal) becomeAngry(sideOf(obj.x()));
}

// True when the newcomer in the next column is the character.
bool Ghost::noteSideOf(const MovableBlock& obj) {
  // A carried character leaves charAtSide_ as it was.
  if (!isCharacterOnFoot(obj)) return false;
  charAtSide_ = sideOf(obj.x());
  return true;
}

void Ghost::anObjWasTouched(MovableBlock& obj) { figure_.gaze().follow(obj); }

void Ghost::objOneColumnClose(MovableBlock& obj) {
  // The scare goes first: after it the state is not normal, so watch takes in the newcomer without
  // a glare that would cut the boo short.
  if (noteSideOf(obj)) scare();
  watch(obj);
}

void Ghost::objAtLeast2ColsAway(MovableBlock& obj, bool veryFar) {
  veryFar ? figure_.gaze().unwatch(obj) : watch(obj);
  if (obj.isCharacter()) charAtSide_.reset();
}

void Ghost::collision(const CollisionEvent& event) {
  const LevelCharacter& character = game().charGr();
  if (event.phase != CollisionPhase::began || &event.other != &character || !isCharacterOnFoot(character)) return;
  if (state_ != State::normal && state_ != State::whistle && state_ != State::negative) return;
  const float speed = std::abs(character.lastMove.x);
  // Speed 5 is ignored, 12 gives a push, and 31 gives a scare, or a push if the last scare was no
  // more than 3000 ms ago. An ignored bump does not renew prevTouchTime_.
  if (speed <= kLightestBump || since(prevTouchTime_) <= kTimeBetweenBumps) return;

  prevTouchTime_ = runtime().now();
  speed > kStartlingBump&& since(lastScare_) > kTimeBetweenScares ? scare() : push(true);
}

// ---- Every tick

void Ghost::func_enterFrameFunctions() {
  // The ray total stays above its threshold after vanishing, so without this exit takeLight would
  // start the vanishing again on each tick.
  if (state_ == State::vanished) return;
  const GhostBeamInfo beam = game().activeLevel().ghostBeamInfo().value_or(GhostBeamInfo{});
  takeLight(beam.raysTouchedGhostOnSingleFrame, beam.lastMirrorX);
  if (isOverwhelmed()) return;

  pickMood(beam.raysTouchedGhostOnSingleFrame);
  if (figure_.showsEyes()) idleEyes();
  // Glides and drift share one slot per axis, so a shove is left to finish and the drift resumes
  // at a later check.
  if (!isDue(kDriftCheckPeriod)) return;
  if (!transActive(*this, moveXTransIndex)) driftLoop(Axis::x);
  if (!transActive(*this, moveYTransIndex)) driftLoop(Axis::y);
}

void Ghost::pickMood(int rays) {
  Random& random = runtime().random();
  const bool isNormal = state_ == State::normal;
  const bool isNegative = state_ == State::negative;
  // A single ray can be noticed on any tick, two to six rays on every 50th. More than that has
  // already made the ghost dizzy and ended the tick.
  const bool noticesLight = isLitFromX_ && (rays == 1 || isDue(kLightCheckPeriod));
  if (noticesLight && since(lastAngry_) > kTimeBetweenGlares && !random.oneIn(3)) return becomeAngry();
  // lastDizzy_ marks the start of the dizziness. Dizzy at 10,000 ms and last angry at 11,500 ms,
  // the ghost sulks until just past 14,500 ms.
  if (isNegative && since(lastAngry_) > kSulkTime && since(lastDizzy_) > kSulkTimeAfterDizzy) return backToNormal();
  if (isNormal && isDue(periods().fart) && random.oneIn(3) && since(lastFart_) > kTimeBetweenFarts) return startFart();
  if (isNormal && isDue(periods().whistle) && !random.oneIn(3)) return whistle();

  const LevelCharacter& character = game().charGr();
  // A sulking ghost leaves the character alone unless light falls on it.
  const bool mindsCompany = isNormal || (isNegative && isLitFromX_);
  if (!mindsCompany || !charAtSide_ || !isDue(periods().push) || !isCharacterOnFoot(character)) return;
  if (std::abs(character.x() - x()) < kPushReach) return push(false);
  becomeAngry(charAtSide_, true);
  reactToGlare(*this);
}

void Ghost::idleEyes() {
  Random& random = runtime().random();
  AnimalGaze& gaze = figure_.gaze();
  if (gaze.isFollowing()) {
    gaze.followStep();
  } else if (isDue(periods().look)) {
    periods().look = random.range(50, 200);
    const bool picksOne = !gaze.lookObjects().empty() && !random.oneIn(3);
    // Stays null when there is nothing to look at or chance decides against it; glance then gets
    // no target.
    const MovableBlock* obj = picksOne ? random.pick(gaze.lookObjects()).value_or(nullptr).get() : nullptr;
    obj && obj->isCharacter() && random.oneIn(2) ? becomeAngry(sideOf(obj->x()), true) : gaze.glance(obj);
  }
  if (isDue(periods().blink)) {
    figure_.blink();
    periods().blink = random.range(100, 300);
  }
}

}  // namespace wz
