/*
 * Stages the dragon's part in the final chamber. It waits half out of view, comes in to look at
 * the sweets, and sucks them in; if there are gifts it then takes its place to spit them out in a
 * second round, and otherwise leaves. Both rounds go through throwGiftsSuckSweets, and spitting_,
 * taken from the game status there, tells them apart. The loops of the mouth sprite are the clock:
 * onMouth handles one item per loop, in the order of the lists, and endSuck closes the round and
 * reports eaten sweets to the chamber.
 */
#include "elements/dragons/chamberDragon.h"

#include <algorithm>

#include "elements/collectibles/b_sweet_gift.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/loops.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "profiles/profile.h"
#include "runtime/audio/mixer.h"
#include "runtime/display/sprite.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kScale = 0.88f;
constexpr Vec2 kHalfOut{900, 0};     // from its cell
constexpr Vec2 kSpitPos{1820, 590};  // from the chamber's top left corner
constexpr float kEatingRise = 400;
constexpr float kEatingGlide = 800;
constexpr float kWayOut = 1900;
constexpr float kSnoutReach = 1120;  // to the left of the dragon

constexpr Vec2 kMouth{-890, 580};  // from the dragon, with its head bowed
constexpr Vec2 kMouthForBubble{-970, 580};
constexpr float kEatingDeg = -17;
constexpr float kSpittingDeg = 4;
constexpr float kNeckDeg = 10;

constexpr Ms kSuckLoopTime = 200ms;
// One item is handled per loop, so the items and the closing loops after them have to fit within
// this count.
constexpr int kSuckLoops = 85;
constexpr Ms kShortestGlide = 1800ms;
constexpr Ms kSweetFlight = 300ms;
constexpr Vec2 kSpitForce{-50, 0};
constexpr int kSpareChannels = 3;
constexpr int kSuckSounds = 4;
constexpr int kSpitSounds = 4;

}  // namespace

ChamberDragon::ChamberDragon(Spawn spawn, const CreateBlockArgs& args, const DragonData& dragonData)
    : DragonHead(spawn, args, dragonData) {
  setScale(kScale);
  offsetInCell.y = -180;
  mouthSuck_ =
      b_dragon_headSprite.createSprite(*headGr_, {{"suck", {"mouth_suck1", "mouth_suck2"}, kSuckLoopTime, kSuckLoops}});
  mouthSuck_->setAnchor(0.98f, 0.7f);
  mouthSuck_->setPosition(-820, -289);
  // Takes the place of the teeth from startSucking to endSuck.
  mouthSuck_->setVisible(false);
  mouthSuck_->onSprite([this](SpritePhase phase) { onMouth(phase); });

  std::vector<SoundDescription> sounds{{"candy_inmouth1"}, {"candy_inmouth2"}, {"dragon_growl2"}};
  for (int i = 1; i <= kSuckSounds; ++i) sounds.push_back({fmt::format("dragon_suck{}", i)});
  for (int i = 1; i <= kSpitSounds; ++i) sounds.push_back({fmt::format("dragon_spit{}", i)});
  loadSounds(*this, args.soundsDir(), sounds, {.loadSoundsOnly = true});
}

void ChamberDragon::updateProperties(DragonPosition) {
  // Without a sweet won in this chapter there is nothing to eat, so the dragon is hidden and kept
  // out of the active area.
  setVisible(game().profile().sweetsWonNumInChapter(commonLevel().activeChapterNum) > 0);
  setInActiveArea(isVisible());
}

void ChamberDragon::initialize() {
  DragonHead::initialize();
  // lookSweets later glides back from here to positionAtStart.
  moveToPosition(positionAtStart + kHalfOut);
}

void ChamberDragon::updateGaze() {
  // While it looks at or eats sweets the eyes wander to points below and to the left. While it
  // throws gifts they keep the direction that throwGiftsSuckSweets gave them.
  const GameStatus status = commonLevel().gameStatus;
  if (isBusy_ || status == GameStatus::eatSweets) {
    if (isFrameOfRandomPeriod(5, 10)) lookTowards({runtime().random().between(-1000, 0), 1000});
  } else if (status != GameStatus::throwGifts) {
    DragonHead::updateGaze();
  }
}

Vec2 ChamberDragon::spitPos() const { return commonLevel().table(levelNum()).startPoint + kSpitPos; }

float ChamberDragon::outOfSightX() const {
  const Bounds& screen = runtime().screen().visible;
  const float pastTheEdge = parent()->contentToLocal({screen.xMax + kSnoutReach, 0}).x;
  // The larger of two distances wins. The first grows with a side margin: an xMin of -200 adds
  // 100. The second puts the dragon far enough past the right edge for its snout, 1120 to its
  // left, to be hidden as well.
  return std::max(positionAtStart.x + kWayOut - screen.xMin / 2, pastTheEdge);
}

Block& ChamberDragon::addSweet(std::string_view sweetType) {
  return *sweets.emplace_back(game().chapterGr().frontGridObjects.add<SweetGift>(game(), sweetType));
}

Block& ChamberDragon::addGift(DisplayObject& part) {
  ++giftsLeft_;
  // Each gift reports when it is taken, and the last one tells the chamber.
  const Callback onTaken = [this] {
    if (--giftsLeft_ == 0) game().chamber().onAllGiftsTaken();
  };
  // Gifts start in the dragons' layer and move to the grid objects' layer once spat; sweets go the
  // opposite way when eaten.
  return *gifts.emplace_back(game().chapterGr().frontDragons.add<SweetGift>(game(), part, onTaken));
}

void ChamberDragon::takeUnseen(Block& gift) { static_cast<SweetGift&>(gift).takeHidden(); }

void ChamberDragon::chew(float widestDeg, int times) {
  rotateLoop(
      {.obj = jaw_, .v1 = 0, .v2 = widestDeg, .dur = 200ms, .ease = Ease::outSine, .times = times, .startValue = 1});
}

void ChamberDragon::lookSweets() {
  isBusy_ = true;
  // Loops without end until startSucking stops it in the eating round.
  playSound(*this, "dragon_growl2", {.stopCurrent = true, .loops = -1});
  moveToPosition(positionAtStart, 1800ms);
  breatheLoop();
  // The list may be empty, and a sweet in it may be gone, so both are checked.
  if (const auto sweet = runtime().random().pick(sweets); sweet && *sweet) lookAt(**sweet);
  chew(2.2f, 60);
  rotateLoop({.obj = headGr_, .v1 = -8, .v2 = -11, .dur = 400ms, .ease = Ease::outSine, .times = 60, .startValue = 1});
}

void ChamberDragon::throwGiftsSuckSweets() {
  lookTowards({runtime().random().oneIn(2) ? 1000.f : -1000.f, 0});
  // Ends the breathing and any glide, which would otherwise work against the move below.
  cancelAllTrans(*this);
  rotateObj({.obj = jaw_, .v1 = 0, .dur = 70ms});
  if (neck_) rotateObj({.obj = neck_, .v1 = kNeckDeg, .dur = 250ms, .ease = Ease::outQuad});

  spitting_ = commonLevel().gameStatus == GameStatus::throwGifts;
  spitting_ ? moveToPosition(spitPos(), 250ms) : moveToPosition(spitPos() - Vec2{0, kEatingRise}, 1500ms);
  const float headDeg = spitting_ ? kSpittingDeg : kEatingDeg;
  // The sucking waits for the head to finish turning: 300 ms when eating, 400 ms with the delay
  // when spitting.
  rotateObj({.obj = headGr_,
             .v1 = headDeg,
             .dur = 300ms,
             .del = spitting_ ? 100ms : 0ms,
             .ease = Ease::inQuad,
             .func = [this, headDeg] { startSucking(headDeg); }});
}

void ChamberDragon::startSucking(float headDeg) {
  isBusy_ = false;
  teeth_->setVisible(false);
  mouthSuck_->setVisible(true);
  mouthSuck_->play("suck");
  rotateLoop({.obj = headGr_, .v1 = headDeg - 2, .v2 = headDeg, .dur = 100ms, .times = 60});

  if (spitting_) {
    LevelCharacter& character = game().charGr();
    // Converted to content coordinates, since the character does not share the dragon's parent as
    // its frame of reference.
    const Vec2 spot = parent()->localToContent(position() - Vec2{1000, 0});
    character.followObj({.objX = spot.x, .objY = spot.y, .globalPos = true, .withTrans = true});
    character.beInMood(Mood::positive, {.keepIris = true, .veryPositive = true, .excludeSilly = true});
  } else {
    // The glide lasts as long as the meal, at one loop of 200 ms a sweet: 20 sweets take 4000 ms,
    // while 5 would take 1000 and are raised to 1800.
    const Ms glide = std::max(kShortestGlide, kSuckLoopTime * std::ssize(sweets));
    moveToPosition({x() + kEatingGlide, spitPos().y - kEatingRise}, glide, Ease::linear);
    stopSound(*this, "dragon_growl2");
  }
}

// One empty loop follows the last sweet, so that it is seen to arrive.
void ChamberDragon::onMouth(SpritePhase phase) {
  if (phase != SpritePhase::began && phase != SpritePhase::loop) return;
  // Counts from 1. Three sweets are eaten in loops 1 to 3, loop 4 is empty and loop 5 ends the
  // round; three gifts are spat in loops 1 to 3 and loop 4 ends it.
  loop_ = phase == SpritePhase::began ? 1 : loop_ + 1;
  const std::vector<Ref<Block>>& items = spitting_ ? gifts : sweets;
  if (loop_ <= std::ssize(items)) {
    Block& item = *items[loop_ - 1];
    spitting_ ? spitGift(item) : eatSweet(static_cast<SweetGift&>(item));
  } else if (spitting_ || loop_ > std::ssize(items) + 1) {
    endSuck();
  }
}

void ChamberDragon::eatSweet(SweetGift& sweet) {
  sweet.inactive = true;
  // Physics must let go of the sweet, or it would disturb the flight that the transitions
  // describe.
  sweet.body()->setActive(false);
  reorderGroup({.group = game().chapterGr().frontDragons, .objToInsert = sweet});
  cancelAllTrans(sweet);
  playEatingSounds();

  const Vec2 mouth = position() + (sweet.hasBubble() ? kMouthForBubble : kMouth);
  LevelCharacter& character = game().charGr();
  const Vec2 spot = parent()->localToContent(mouth);
  character.followObj({.objX = spot.x, .objY = spot.y, .globalPos = true, .withTrans = true});
  Random& random = runtime().random();
  if (random.oneIn(2) && !character.animating()) {
    character.beInMood(Mood::positive, {.keepIris = true, .veryPositive = random.oneIn(2), .excludeSilly = true});
  }

  // Different easings on the two axes bend the path. A sweet to the left of the mouth moves mostly
  // up or down first and then sideways; one to the right does the reverse.
  const bool inFront = sweet.x() < mouth.x;
  moveXY({.obj = sweet,
          .transIndex = moveXTransIndex,
          .x = mouth.x,
          .dur = kSweetFlight,
          .ease = inFront ? Ease::inQuad : Ease::outQuad});
  moveXY({.obj = sweet,
          .transIndex = moveYTransIndex,
          .y = mouth.y,
          .dur = kSweetFlight,
          .ease = inFront ? Ease::outQuad : Ease::inQuad});
  // A sweet at 20 degrees ends at 500, so it turns by 480 on the way.
  rotateObj({.obj = sweet, .v1 = 2 * sweet.rotation() + 460, .dur = kSweetFlight, .ease = Ease::outQuad});
  // Shrinking runs from 120 to 264 ms and fading from 240 to 288 ms, so the sweet has vanished
  // just before its flight ends at 300.
  scaleObj({.obj = sweet, .sc = sweet.hasBubble() ? 0.2f : 0.3f, .dur = 144ms, .del = 120ms});
  gradualAlpha({.obj = sweet, .v1 = 0, .dur = 48ms, .del = 240ms});
}

void ChamberDragon::playEatingSounds() {
  // Leaves a few channels free for other sounds.
  if (runtime().mixer().freeChannels() <= kSpareChannels) return;
  Random& random = runtime().random();
  playSound(*this, random.oneIn(2) ? "candy_inmouth1" : "candy_inmouth2");
  // A sucking sound outlasts two sweets.
  if (loop_ % 2 == 0 || (loop_ >= std::ssize(sweets) - 1 && sweets.size() > 2)) return;
  lastSuckSound_ = fmt::format("dragon_suck{}", random.range(1, kSuckSounds));
  playSound(*this, *lastSuckSound_, {.loops = 1});
}

void ChamberDragon::spitGift(Block& gift) {
  // Must be active before the force is applied, or the push may have no effect.
  gift.body()->setActive(true);
  gift.body()->applyForce(kSpitForce);
  gift.setVisible(true);
  scaleObj({.obj = gift, .sc = 1, .dur = 20ms});
  Group& layer = game().chapterGr().frontGridObjects;
  waitTrans(
      {.obj = gift, .del = 180ms, .func = [&gift, &layer] { reorderGroup({.group = layer, .objToInsert = gift}); }});
  playSound(*this, fmt::format("dragon_spit{}", runtime().random().range(1, kSpitSounds)));
}

void ChamberDragon::endSuck() {
  // Stops the clock, so that no further loop reaches onMouth.
  mouthSuck_->pause();
  mouthSuck_->setVisible(false);
  teeth_->setVisible(true);
  cancelAllTrans(*this);
  cancelAllTrans(headGr_);
  if (neck_) rotateObj({.obj = neck_, .v1 = 0, .dur = 500ms, .ease = Ease::outQuad});
  // Only the eating round goes on from here; the end of the gifts is reported by their own
  // callbacks.
  if (spitting_) return leave();

  if (lastSuckSound_) stopSound(*this, *lastSuckSound_, {.fadeOut = 400ms});
  if (gifts.empty()) {
    leave();
  } else {
    // Waits at the spitting place, jaws moving, until the round of gifts is started.
    moveToPosition(spitPos());
    breatheLoop();
    chew(2, 15);
  }
  game().chamber().onSweetsEaten();
}

// Chuckling.
void ChamberDragon::leave() {
  chew(2, 15);
  const float headDeg = headGr_->rotation();
  rotateLoop({.obj = headGr_, .v1 = headDeg - 1, .v2 = headDeg + 1, .dur = 400ms, .ease = Ease::outSine, .times = 3});
  // The height is taken before the bobbing starts, so that the way out is level with where the
  // dragon stood, whatever the loop leaves behind.
  const auto slipAway = [this, height = y()] {
    moveToPosition({outOfSightX(), height}, 2400ms);
    moveYLoop({.obj = *this,
               .v1 = height,
               .v2 = height + 30,
               .dur = 150ms,
               .ease = Ease::outSine,
               .times = 15,
               .startValue = 1});
  };
  moveYLoop(
      {.obj = *this, .v1 = y(), .v2 = y() + 15, .dur = 400ms, .ease = Ease::outSine, .times = 2, .func = slipAway});
}

}  // namespace wz
