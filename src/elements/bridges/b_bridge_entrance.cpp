/*
 * Builds a drawbridge from a masked plank and chain that turn about a hinge, and lowers it in a
 * timed chain of callbacks. open waits, then firstStroke, secondStroke and land follow, each
 * started by the end of the step before. The strokes turn plank and chain together, while the
 * character is given a new feeling and gaze at each stage until the landing.
 */
#include "elements/bridges/b_bridge_entrance.h"

#include <utility>

#include "castles/castleSheets.h"
#include "elements/cellBody.h"
#include "elements/squareMask.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kOffsetY = -80;
constexpr float kHingeX = 90;
constexpr Vec2 kChainFoot{-620, -18};  // from the hinge

// The chain vanishes into the castle at this window's edge.
constexpr float kWindowWidth = 3 * kCellSize + 20;
constexpr Bounds kWindow = Bounds::around({-kCellSize, -1.5f * kCellSize}, {kWindowWidth, 1.2f * kWindowWidth});

// Both boxes belong to the drawbridge itself, not to the part that turns. The raised one therefore
// stays in force through both strokes, until land sets the lowered one.
constexpr Bounds kRaisedBody{-550, -360, -110, -30};  // keeps the character out of the moat
constexpr Bounds kLoweredBody{-555, -28, 115, 130};

constexpr float kRaisedDeg = 85;
constexpr float kHalfwayDeg = 34;
constexpr Ms kLowerDelay = 1600ms;
// The first stroke covers 85 - 34 = 51 degrees and the second the last 34. With the delay, landing
// comes 1600 + 3100 + 1200 = 5900 ms after open.
constexpr Ms kFirstStrokeTime = 3100ms;
constexpr Ms kSecondStrokeTime = 1200ms;

// Against the plank, in degrees. They aim the chain at each castle's wall.
struct ChainAngles {
  float raised;
  float lowered;
};
constexpr ChainAngles kEasyChains[kNumChapters]{{10, 50}, {55, 60}, {40, 60}, {50, 60}, {20, 50}, {10, 50}};
constexpr ChainAngles kHardChains[kNumChapters]{{12, 50}, {50, 60}, {52, 60}, {50, 60}, {50, 60}, {10, 50}};

constexpr Feeling kWaitingFeelings[]{Feeling::careful, Feeling::daaMouthFar, Feeling::dufus2,
                                     Feeling::crafty,  Feeling::confident,   Feeling::dufus};
constexpr Feeling kWatchingFeelings[]{Feeling::careful, Feeling::happy,     Feeling::happySimple,
                                      Feeling::crafty,  Feeling::confident, Feeling::simpleExamine};

// Where the character looks, from its eyes.
constexpr float kGazeX = 1000;
constexpr float kGazeAtMoat = 800;
constexpr float kGazeAtRaisedPlank = -500;
constexpr float kGazeAhead = 0;

}  // namespace

Drawbridge::Drawbridge(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
  isDynamic = true;
  noSoundOnHit = true;
  offsetInCell.y = kOffsetY;

  Group& window = add<Group>();
  setSquareMask(window, kWindow);
  movingPart_ = window.add<Group>();
  movingPart_->setX(kHingeX);
  movingPart_->setRotation(kRaisedDeg);
  // Added before the plank, so the chain is drawn behind it. Its anchor at the lower end makes it
  // turn about its foot.
  chain_ = sheets().createObjFromCommonSprite(*movingPart_, "chain");
  chain_->setAnchorY(1);
  chain_->setPosition(kChainFoot);
  chain_->setRotation(chainAngleFor(kRaisedDeg));
  sheets().createObjFromCommonSprite(*movingPart_, "entrance_bridge").setAnchorX(0.98f);
  sheets().createObjFromCommonSprite(*this, "hinge").setX(kHingeX);

  setDrawbridgeBody(kRaisedBody);
  loadSounds(*this, args.soundsDir(), {{"bridge_down"}});
}

float Drawbridge::chainAngleFor(float plankAngle) const {
  const auto& chains = game().diffMode() == Difficulty::easy ? kEasyChains : kHardChains;
  // Chapters count from 1 and have to lie within 1 to kNumChapters.
  const auto [raised, lowered] = chains[commonLevel().activeChapterNum - 1];
  // Inverted, so a plank at 85 degrees gives `raised` and one at 0 gives `lowered`. In the first
  // easy chapter a plank at 34 is 0.4 of the way up, which gives 50 - 0.4 * 40 = 34 for the chain.
  return twoDistMatch(plankAngle, 0, kRaisedDeg, raised, lowered, /*invert=*/true);
}

void Drawbridge::setDrawbridgeBody(const Bounds& box) {
  addPhBody({.obj = *this, .bodyShape = boxOutline(box), .filter = filterWithCharacter, .isStatic = true});
}

void Drawbridge::open() {
  // Later calls end here, so the sequence runs once.
  if (std::exchange(isOpen_, true)) return;
  haveCharacterWatch(kWaitingFeelings, kGazeAtMoat);
  waitTrans({.obj = *this, .del = kLowerDelay, .func = [this] { firstStroke(); }});
}

void Drawbridge::firstStroke() {
  playSound(*this, "bridge_down");
  haveCharacterWatch(kWatchingFeelings, kGazeAtRaisedPlank);
  lower(kHalfwayDeg, kFirstStrokeTime, Ease::linear, [this] { secondStroke(); });
}

void Drawbridge::secondStroke() {
  haveCharacterWatch(kWatchingFeelings, kGazeAhead);
  lower(0, kSecondStrokeTime, Ease::outBounce, [this] { land(); });
}

void Drawbridge::land() {
  setDrawbridgeBody(kLoweredBody);
  if (Block* entrance = commonLevel().findBlock(BlockName::entrance)) entrance->open();
}

void Drawbridge::lower(float plankAngle, Ms time, Ease ease, Callback then) {
  // The chain's angle depends linearly on the plank's, so equal time and easing keep the two
  // matched throughout the stroke. Just the plank's rotation carries `then`, or the next step
  // would start twice.
  rotateObj({.obj = chain_, .v1 = chainAngleFor(plankAngle), .dur = time, .ease = ease});
  rotateObj({.obj = movingPart_, .v1 = plankAngle, .dur = time, .ease = ease, .func = std::move(then)});
}

void Drawbridge::haveCharacterWatch(std::span<const Feeling, 6> feelings, float gazeY) const {
  LevelCharacter& character = game().charGr();
  character.be(runtime().random().pick(feelings), {.keepIris = true});
  character.followObj({.objX = kGazeX, .objY = gazeY, .withTrans = true, .reset = GazeReset::soft});
}

}  // namespace wz
