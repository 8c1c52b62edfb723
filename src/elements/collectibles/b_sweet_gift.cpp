/*
 * Builds sweets for levels and sweets or gifts for the chamber, and plays what happens when one is
 * taken. The constructors differ in purpose_, which later decides the sound, the layer and whether
 * the object is removed at the end. take stops the idle motion and hands over to playTake, which
 * starts stars, spin, bubble burst, fade and the character's reaction side by side on delays.
 * clearAway ends the sequence once the fade and a pause for the stars are over.
 */
#include "elements/collectibles/b_sweet_gift.h"

#include "castles/castleSheets.h"
#include "elements/collectibles/sweetKinds.h"
#include "foundation/common.h"
#include "foundation/common/collisionFilters.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/display/emitter.h"
#include "runtime/display/image.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kGiftMargin = 70;  // between a body part and its bubble
constexpr float kGiftDensity = 1.1f;
constexpr float kChamberAngDamp = 5;

constexpr float kSwayDeg = 4;
constexpr float kBobHeight = 3;

constexpr float kStarsReach = 200;
constexpr float kSlowStep = 20;  // units a tick; a slower character throws the stars less far
constexpr float kSlowReachFactor = 0.6f;
constexpr Ms kStarsLinger = 1300ms;

constexpr int kRingPlaces = 63;
constexpr float kRingRadiusFactor = 0.6f;
// Has to outlast the slowest bubble, which takes 800 ms, since removing the ring removes its
// bubbles too.
constexpr Ms kRingLife = 1000ms;

// A slot of its own keeps the wait for the reaction from displacing the sweet's other transitions.
constexpr TransIndex kReactionSlot = ownTransIndex(1);

// Kept on the stage, so that it outlives a game.
struct LastRandomSweet : Attachment {
  const SweetKind* kind = nullptr;
};

const SweetKind& kindFor(const CreateBlockArgs& args) {
  if (!args.cellInfo.sweetType.empty()) return sweetKind(args.cellInfo.sweetType);
  // A reference to the stored pointer, so assigning to `last` also remembers the choice for the
  // next sweet.
  const SweetKind*& last = args.game.runtime().stage().attach<LastRandomSweet>().kind;
  // Draws until the kind differs from the previous one. At first both pointers are null, so one
  // draw is enough. The list needs at least two kinds, or the loop would not end.
  for (const SweetKind* before = last; last == before;) {
    last = &sweetKind(args.game.runtime().random().pick(smallSweetKinds()).type);
  }
  return *last;
}

std::string_view frameOf(const SweetKind& kind, const GameContext& game) {
  return game.common().settings.xMas ? kind.winterFrame : kind.type;
}

Cell inChamber(const GameContext& game) { return {1, 1, game.commonLevel().numLevels()}; }

float tenths(Random& random, int from, int to) { return static_cast<float>(random.range(from, to)) / 10; }

// Little bubbles that fly outward and fade.
void scatterRing(Group& ring, float radius) {
  Random& random = ring.runtime().random();
  for (int place = 0; place < kRingPlaces; ++place) {
    // Leaves out about a quarter of the 63 places, which makes the ring irregular.
    if (random.oneIn(4)) continue;
    const Vec2 outward = pointInCircle({}, radius, 360.f * place / kRingPlaces);
    auto& drop = ring.add<Image>("blocks/sweet/bubble_small.png");
    drop.setScale(tenths(random, 4, 8));
    drop.setPosition(outward);
    // Ends at 1.1 to 1.5 times the starting radius. A bubble that travels for 600 ms fades during
    // the last 300.
    const Vec2 end = outward * tenths(random, 11, 15);
    const Ms time = randRange(random, 200ms, 800ms);
    moveXY({.obj = drop, .x = end.x, .y = end.y, .dur = time, .ease = Ease::outQuad});
    gradualAlpha({.obj = drop, .v1 = 0, .dur = time / 2, .del = time / 2});
  }
  waitTrans({.obj = ring, .del = kRingLife, .func = [&ring] { ring.remove(); }});
}

}  // namespace

SweetGift::SweetGift(Spawn spawn, const CreateBlockArgs& args)
    : Block(spawn, args), purpose_(Purpose::mainGame), kind_(kindFor(args)) {
  build();
}

SweetGift::SweetGift(Spawn spawn, GameContext& game, std::string_view sweetType)
    : Block(spawn, game, BlockName::unnamed, inChamber(game)),
      purpose_(Purpose::chamberSweets),
      kind_(sweetKind(sweetType)) {
  build();
  // Comes after build, because the body's shape depends on whether there is a bubble.
  addChamberBody();
}

SweetGift::SweetGift(Spawn spawn, GameContext& game, DisplayObject& part, Callback onTaken)
    : Block(spawn, game, BlockName::gift, inChamber(game)),
      purpose_(Purpose::chamberGifts),
      kind_(sweetKind("gem")),
      onTaken_(std::move(onTaken)) {
  build(&part);
  // Relies on "gem" being a bubble kind, since build creates bubble_ for those alone.
  const Vec2 room = bubble_->size();
  // The tighter direction decides, and a part is shrunk but not enlarged. In a bubble of 200 by
  // 200, a part of 230 by 130 gives min(200 / 300, 200 / 200), so it is scaled to about 0.67.
  const float fit = std::min(room.x / (part.width() + kGiftMargin), room.y / (part.height() + kGiftMargin));
  if (fit < 1) part.setScale(fit);
  addChamberBody();
  completeSoundTable(*this);
}

std::string_view SweetGift::sweetType() const { return kind_.type; }

void SweetGift::build(DisplayObject* content) {
  if (content) insert(*content);
  content_ = content ? content : &sheets().createObjFromCommonSprite(*this, frameOf(kind_, game()));
  // Added after the content, so the bubble is drawn over it.
  if (kind_.isBubble()) bubble_ = sheets().createObjFromCommonSprite(*this, "bubble");
  loadSounds(*this, "blocks/sweet/mySounds/", {{"cake_win"}, {"gem_win"}}, {.loadSoundsOnly = true});
}

void SweetGift::addChamberBody() {
  Body& body = addPhBody({.obj = *this,
                          .bodyData = bubble_ ? std::nullopt : sweetPhysicsData(frameOf(kind_, game())),
                          .bodyRadius = (bubble_ ? bubble_->width() : width()) / 2,
                          .filter = filterWithAll,
                          .density = purpose_ == Purpose::chamberGifts ? std::optional(kGiftDensity) : std::nullopt,
                          .angDamp = kChamberAngDamp,
                          .fixRot = false});
  body.setActive(false);
  setVisible(false);
}

// The content's motions are held in the sweet's own slots, so that taking it stops them.
void SweetGift::sweetStartIdle() {
  Random& random = runtime().random();
  rotateLoop(
      {.obj = content_, .parentLvl = 1, .v1 = -kSwayDeg, .v2 = kSwayDeg, .dur = randRange(random, 1000ms, 1500ms)});
  moveYLoop(
      {.obj = content_, .parentLvl = 1, .v1 = -kBobHeight, .v2 = kBobHeight, .dur = randRange(random, 1400ms, 1800ms)});
  if (bubble_) rotateInfinitely({.obj = bubble_, .dur = randRange(random, 10000ms, 15000ms)});
}

void SweetGift::takeHidden() {
  // Hidden first, so that playTake skips the sound and the stars and bubble ring stay unseen. The
  // callback and the character's reaction still happen.
  setVisible(false);
  take();
}

void SweetGift::take() {
  inactive = true;
  // Has to come before the wait below, which it would otherwise cancel as well.
  cancelAllTrans(*this);
  waitTrans({.obj = *this, .func = [this] { playTake(); }});
}

void SweetGift::playTake() {
  const bool inLevel = purpose_ == Purpose::mainGame;
  if (isVisible()) playSound(*this, inLevel && bubble_ ? "gem_win" : "cake_win");
  // Done before the stars and the ring are created, since both are added to whatever parent the
  // sweet has by then.
  if (inLevel) reorderGroup({.group = game().chapterGr().frontGridObjects, .objToInsert = *this});
  if (onTaken_) onTaken_();

  // The stars and the spin go the way that the character was going.
  const float step = game().charGr().lastMove.x;
  // A character standing still counts as moving right.
  const float direction = step < 0 ? -1.f : 1.f;
  burstStars(direction * kStarsReach * (std::abs(step) < kSlowStep ? kSlowReachFactor : 1));
  // A step of -24 lies halfway between 8 and 40, so the spin is -220 degrees and the stars drift
  // by the full -200. A step of 10 throws them 200 * 0.6 = 120.
  const float spinDeg = direction * twoDistMatch(std::abs(step), 8, 40, 120, 320);
  rotateObj({.obj = *this, .v1 = rotation() + spinDeg, .dur = 600ms, .ease = Ease::outQuad});

  if (bubble_) {
    sweetBurstBubble();
  } else {
    scaleObj({.obj = *this, .sc = 0.5f, .dur = 150ms, .del = 50ms});
  }
  waitTrans({.obj = *this, .transIndex = kReactionSlot, .del = 80ms, .func = [this] { delightCharacter(); }});
  const auto linger = [this] { waitTrans({.obj = *this, .del = kStarsLinger, .func = [this] { clearAway(); }}); };
  // The fade is over after 550 ms and clearAway follows 1300 ms later. The faded sweet has to stay
  // until then, because its own wait removes the stars.
  gradualAlpha({.obj = *this, .v1 = 0, .dur = 300ms, .del = 250ms, .func = linger});
}

void SweetGift::burstStars(float drift) {
  stars_ = parent()->add<Emitter>("blocks/sweet/em_candy_stars.json");
  stars_->setPosition(position());
  stars_->setVisible(isVisible());
  // This runs from the stars' transition, not the sweet's, so the sweet may be gone by then and is
  // checked first. As a sensor without gravity it no longer blocks anything or falls while it
  // fades.
  const auto letThrough = [self = Ref(*this)] {
    if (!self) return;
    self->body()->setSensor(true);
    self->body()->setGravityScale(0);
  };
  moveXY({.obj = stars_,
          .x = x() + drift,
          .dur = 300ms,
          .del = purpose_ == Purpose::mainGame ? 30ms : 1ms,
          .ease = Ease::outQuad,
          .start = letThrough});
}

void SweetGift::delightCharacter() {
  LevelCharacter& character = game().charGr();
  // A character busy with another animation is interrupted about half the time.
  if (character.animating() && runtime().random().oneIn(2)) return;
  bubble_ ? character.beInMood(Mood::positive, {.veryPositive = true}) : character.be(Feeling::tasty);
}

// The chamber's sweets and gifts stay, unseen, in the dragon's lists.
void SweetGift::clearAway() {
  if (stars_) stars_->remove();
  if (purpose_ == Purpose::mainGame) remove();
}

void SweetGift::sweetBurstBubble() {
  gradualAlpha({.obj = bubble_, .v1 = 0, .dur = 50ms, .del = 100ms, .func = [this] {
                  // The ring is a sibling of the sweet, so the sweet's spin and fade don't affect
                  // it. For a bubble 200 wide it starts with a radius of 100 * 0.6 = 60.
                  auto& ring = parent()->add<Group>();
                  ring.setPosition(position());
                  ring.setVisible(isVisible());
                  scatterRing(ring, bubble_->width() / 2 * kRingRadiusFactor);
                }});
}

}  // namespace wz
