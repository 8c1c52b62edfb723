/*
 * Builds the home screen's large picture with two pairs of moving eyes, a waving flag and, when
 * the settings ask for it, a winter decoration. All parts are children of one group, so their
 * positions are offsets from its origin and they move with it. Each pair of eyes keeps itself
 * going: the end of one sequence starts another, picked at random. stopAnims brings the eyes and
 * the flag to rest.
 */
#include "navigation/navHome/backGraphic.h"

#include <string>

#include "castles/castleSheets.h"
#include "elements/masonry/b_flag.h"
#include "foundation/common.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/common/testPosition.h"
#include "navigation/menuSheets.h"
#include "runtime/display/sprite.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kRightOfCentre = 60;
constexpr Vec2 kGirlEyes{288, 62}, kBoyEyes{-320, 298};
constexpr Vec2 kFlagFoot{293, -450};
constexpr float kFlagScale = 0.45f;

// The winter decoration. Its parts are placed from the near end of the garland.
constexpr Vec2 kGarlandStart{415, 270};
constexpr int kGarlandPieces = 12;
constexpr float kGarlandStep = 122;
constexpr Vec2 kRing{-61, 0}, kSnowOnBridge{-594, 112}, kSnowOnTower{-104, -561};
constexpr float kRingScale = 0.54f;
constexpr float kOrnamentScale = 0.82f, kOrnamentSwingDeg = 10;

struct Ornament {
  const char* frame;
  Vec2 position;
  float rotation;
};
// Positions count from kGarlandStart, where the decoration has its origin: the candy at -470, 3
// lies at -55, 273 within the whole picture.
constexpr Ornament kOrnaments[]{
    {"christmas_candy", {-470, 3}, -22}, {"christmas_gift2", {110, -113}, -22}, {"christmas_ball", {380, -113}, 0}};

void addOrnament(Group& decoration, const Ornament& kind) {
  // The object and its bubble share a group, so they swing and scale as one.
  auto& ornament = decoration.add<Group>();
  castle_common_elements.createSingleObj(ornament, kind.frame);
  castle_common_elements.createSingleObj(ornament, "bubble");
  ornament.setPosition(kind.position);
  ornament.setRotation(kind.rotation);
  ornament.setScale(kOrnamentScale);

  Random& random = decoration.runtime().random();
  // Each ornament draws its own duration, delay and starting side, which keeps them from swinging
  // in step.
  rotateLoop({.obj = ornament,
              .v1 = -kOrnamentSwingDeg,
              .v2 = kOrnamentSwingDeg,
              .dur = randRange(random, 1000ms, 1500ms),
              .del = randRange(random, 1ms, 300ms),
              .startValue = random.range(1, 2)});
}

void createWinterDecoration(Group& scenery, const Settings& settings) {
  auto& decoration = scenery.add<Group>();
  decoration.setPosition(kGarlandStart);
  // The pieces run to the right from the decoration's origin, the last at 11 * 122 = 1342.
  for (int i = 0; i < kGarlandPieces; ++i)
    decoration.add<Image>(navImgDir + "navHome/bridge_part.png").setX(kGarlandStep * static_cast<float>(i));
  for (const Ornament& kind : kOrnaments) addOrnament(decoration, kind);

  auto& ring = decoration.add<Image>(navImgDir + "navHome/ring.png");
  ring.setPosition(kRing);
  ring.setScale(kRingScale);

  navHome_sp.createSingleObj(decoration, "snow_bridge").setPosition(kSnowOnBridge);
  DisplayObject& snowTower = navHome_sp.createSingleObj(decoration, "snow_tower");
  snowTower.setPosition(kSnowOnTower);
  testPosition(snowTower, settings);
}

}  // namespace

BackGraphic::BackGraphic(Spawn spawn, const Common& common) : Group(spawn) {
  const DisplayObject& picture = navHome_sp.createSingleObj(*this, "back_graphic");
  // Rests the picture on the bottom of the screen: with a height of 1000 and a botEdge of 1200,
  // its middle is at 700. The group has to be placed after the picture is made, as the height
  // comes from it.
  setPosition(halfW + kRightOfCentre, common.screen.botEdge - picture.height() / 2);

  // Added ahead of the eyes and the flag, so the decoration lies beneath them.
  if (common.settings.xMas) createWinterDecoration(*this, common.settings);
  eyes_ = {&createWuzzletsEyes(kGirlEyes), &createWuzzletsEyes(kBoyEyes)};
  flag_ = &add<Flag>({.x = kFlagFoot.x, .y = kFlagFoot.y, .colorOfChapter = 1});
  flag_->setScale(kFlagScale);
  flag_->startAnim();
}

Sprite& BackGraphic::createWuzzletsEyes(Vec2 position) {
  Sprite& eyes = navHome_sp.createSprite(*this, eyeSequences());
  eyes.setPosition(position);
  // The handler is in place before the first play, so the end of seq1 is already caught. From then
  // on each pair picks for itself from 1 to kNumEyeWanderings, and the same sequence may come
  // twice running.
  eyes.onSprite([&eyes](SpritePhase phase) {
    if (phase == SpritePhase::ended)
      eyes.play("seq" + std::to_string(eyes.runtime().random().range(1, kNumEyeWanderings)));
  });
  eyes.play("seq1");
  return eyes;
}

void BackGraphic::stopAnims() {
  flag_->pauseAnim();
  // The sequence is set without a play(), unlike in the handler that keeps the eyes wandering.
  for (Sprite* eyes : eyes_) eyes->setSequence("straightAndStop");
}

}  // namespace wz
