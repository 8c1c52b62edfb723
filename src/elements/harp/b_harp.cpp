/*
 * Builds a draggable harp with a physics body and, while its music is on, animates its strings,
 * rocks it and sends up notes. startMusic and stopMusic switch musicOn_, which the tick function
 * and the wobble loop both consult. The notes run on a separate chain of timers, held in
 * nextNote_, that ends only when that handle is cancelled.
 */
#include "elements/harp/b_harp.h"

#include <array>

#include "elements/floatingSymbol.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/phBody.h"
#include "foundation/sounds.h"
#include "foundation/sprites.h"
#include "level_engine/gameContext.h"
#include "runtime/display/shapes.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr SheetDescription b_harpSprite{"harpSprite", "blocks/harp/harp.png"};

constexpr float kRestingDepth = 10;  // below its cell's centre
constexpr float kDamping = 2;
constexpr float kCreepSpeed = 10;  // content units a second

constexpr Ms kStandUpTime = 250ms;
constexpr int kWobbleCheckPeriod = 7;  // ticks
constexpr float kWobbleDeg = 2;
constexpr Ms kWobbleTime = 60ms;
constexpr Ms kTuneFadeOut = 600ms;

constexpr std::array kNotes{"notes1", "notes2", "notes3", "notes4"};
constexpr float kNoteStartScale = 0.15f;

// Ten frames up and eight back make 18, or 30 ms each. The way back stops at 2, so that a repeat
// does not show frame 1 twice running.
std::vector<Sequence> stringSequences() {
  std::vector<std::string> frames = numberedFrames("harp", 1, 10);
  for (const std::string& back : numberedFrames("harp", 9, 2)) frames.push_back(back);
  return {{"play", frames, 540ms, 0}};
}

// Two scrolls on a round bowl.
BodyData physicsData() {
  return {.shapes = {
              {{{-90, -95.5}, {-69, -93.5}, {-57, -73.5}, {-75, -56.5}, {-100, -63.5}, {-104, -82.5}}},
              {{{100, -86.5}, {100, -66.5}, {76, -52.5}, {55, -73.5}, {64, -90.5}, {83, -98.5}}},
              {{{-85, 41.5}, {-88, -8.5}, {-75, -56.5}, {87, -0.5}, {83, 42.5}, {21, 96.5}, {-32, 93.5}, {-65, 75.5}}},
              {{{21, 96.5}, {83, 42.5}, {58, 79.5}}},
              {{{-75, -56.5}, {-57, -73.5}, {55, -73.5}, {76, -52.5}, {87, -0.5}}},
          }};
}

}  // namespace

Harp::Harp(Spawn spawn, const CreateBlockArgs& args)
    : MovableBlock(spawn, args), strings_(b_harpSprite.createSprite(*this, stringSequences())) {
  b_harpSprite.createSingleObj(*this, "harp_body");
  coreShape = add<Rect>(kCellSize, kCellSize);
  coreShape->setVisible(false);

  offsetInCell.y = kRestingDepth;
  addPhBody({.obj = *this,
             .bodyData = physicsData(),
             .filter = filterWithAll,
             .friction = kDefaultFriction,
             .linDamp = kDamping,
             .angDamp = kDamping,
             .fixRot = false,
             .fixRotTouched = true});
  body()->setSleepingAllowed(false);
  loadSounds(*this, args.soundsDir(),
             {{"collisionHigh", "harp_hit_high.mp3"},
              {"collisionLow", "harp_hit_low.mp3"},
              {"fallOnCharacter", "harp_hit_low.mp3"},
              {"slide1", "harp_slide.mp3"},
              {"play", "harp_play.mp3"}},
             {.loadSoundsOnly = true});
}

// Counterpart of fixRotTouched in the constructor: once the drag is over, the harp may tip again.
void Harp::touchEnd() { body()->setFixedRotation(false); }

// A harp in focus is not steered, so the player's drag wins over stayByCroc. The check of the
// rotation slot keeps a wobble from being started on top of a turn that is still running.
void Harp::func_enterFrameFunctions() {
  onSlideGeneric();
  if (!musicOn_) return;
  if (!isFocus()) stayByCroc();
  if (frameCount % kWobbleCheckPeriod == 0 && !transActive(*this, rotTransIndex)) wobble();
}

// Wobbling walks it to the left, which would take it out of earshot or into the jaws.
void Harp::stayByCroc() {
  // Only leftward movement is turned round, and only within a cell of the listener or to the left
  // of him. The vertical speed is passed on unchanged, so that a falling harp goes on falling.
  if (velocity().x < 0 && x() - crocX_ < kCellSize) body()->setLinearVelocity({kCreepSpeed, velocity().y});
}

void Harp::wobble() {
  // The loop ends itself: it asks musicOn_ as it goes, so stopMusic need not cancel it.
  rotateLoop({.obj = *this, .v1 = -kWobbleDeg, .v2 = kWobbleDeg, .dur = kWobbleTime, .loopFunc = [this] {
                return musicOn_ ? Loop::goOn : Loop::exitLoop;
              }});
}

void Harp::startMusic(float crocX) {
  musicOn_ = true;
  crocX_ = crocX;
  strings_.play("play");
  spawnNote();
  neutralizeRotation(*this);
  skipInterpolation();
  rotateObj({.obj = *this, .v1 = 0, .dur = kStandUpTime});
  playSound(*this, "play");
}

// Each call books the next one without looking at musicOn_. Cancelling the old timer first keeps a
// single chain even if startMusic is called twice.
void Harp::spawnNote() {
  Random& random = runtime().random();
  DisplayObject& note = b_harpSprite.createSingleObj(*game().levelGr(levelNum()).frontEffects, random.pick(kNotes));
  note.setPosition(position() + Vec2{random.between(-100, 100), random.between(-30, 100)});
  // Dividing by 10.f keeps the fraction: a 3 gives 0.3, where whole numbers would give 0.
  floatAway(note, kNoteStartScale, random.range(3, 7) / 10.f);
  nextNote_.cancel();
  nextNote_ = startTimer(*this, randRange(random, 100ms, 500ms), [this] { spawnNote(); });
}

void Harp::stopMusic() {
  musicOn_ = false;
  strings_.setSequence("play");
  nextNote_.cancel();
  stopSound(*this, "play", {.fadeOut = kTuneFadeOut});
}

// Transitions go first, or a wobble or the turn upright could carry on after the reset. Rotation
// is freed here as well, in case the reset comes in the middle of a drag.
void Harp::reset() {
  cancelAllTrans(*this);
  body()->setFixedRotation(false);
  stopMusic();
}

}  // namespace wz
