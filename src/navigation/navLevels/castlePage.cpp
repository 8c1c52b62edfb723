/*
 * Assembles one chapter's page from a castle group and a group of level buttons. The constructor
 * asks the progress whether the dragon is there and then layers the castle from back to front:
 * dragon or shadow, castle, flags, and last the dragon's front or the reflection. Positions that
 * differ from castle to castle come from lookOf. Later calls only still the decorations or move
 * the finished castle aside for a title.
 */
#include "navigation/navLevels/castlePage.h"

#include <string>

#include "elements/masonry/b_flag.h"
#include "foundation/common.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/dragonTop.h"
#include "foundation/common/transitions.h"
#include "levels/cell.h"
#include "navigation/menuSheets.h"
#include "navigation/navLevels/levelButton.h"
#include "navigation/navLevels/levelProgress.h"

namespace wz {
namespace {

constexpr float kAboveScreenCentre = 160;
constexpr float kShadowY = 425;
constexpr float kFlagScale = 0.3f;

constexpr Vec2 kDragonBackPosition{-175, -120};
constexpr float kDragonScale = 1.25f, kDragonFrontYScale = 1.2375f, kTailWobble = 15;

constexpr float kMaskSide = 160;  // within the mask's border
constexpr float kMaskSpare = 80, kMaskY = 200;

constexpr float kTitledScale = 0.7f, kTitledY = 270;
constexpr Ms kStepBackDelay = 450ms, kStepBackTime = 400ms;

struct CastleLook {
  Vec2 dragonFront;
  float reflectionY;
  float reflectionAlpha;
  std::vector<Vec2> flags;  // their feet, on the tips of the roofs
};

// Chapters count from 1 and the table from 0. The chapter must lie between 1 and kNumChapters, as
// nothing here checks it. The table is built once, so the reference stays valid.
const CastleLook& lookOf(int chapter) {
  static const CastleLook looks[kNumChapters]{
      {{-68, 277}, 843, 0.4f, {{262, -120}, {3, -57}, {-5, -360}, {-265, -120}}},
      {{-67, 277}, 845, 0.4f, {{263, -120}, {131, -254}, {-1, -287}, {-132, -254}, {-265, -120}}},
      {{-67, 277}, 845, 0.2f, {{264, -70}, {-1, -284}, {-264, -70}}},
      {{-68, 277}, 845, 0.4f, {{263, -97}, {128, -30}, {-2, -309}, {-135, -29}, {-263, -96}}},
      {{-67, 274}, 843, 0.15f, {{264, -122}, {134, -195}, {-1, -329}, {-1, -148}, {-132, -188}, {-264, -126}}},
      {{-67, 277}, 836, 0.12f, {{264, -69}, {197, -199}, {-4, -399}, {0, -79}, {-199, -201}, {-264, -68}}},
  };
  return looks[chapter - 1];
}

DisplayObject& addCastlePicture(Group& parent, int chapter) {
  return selection_castles.createSingleObj(parent, "castle_" + std::to_string(chapter));
}

}  // namespace

CastlePage::CastlePage(Spawn spawn, const Def& def)
    : Group(spawn), chapter(def.chapter), castle_(add<Group>()), levels_(add<Group>()) {
  // Pages lie side by side, each a screen wide, with the origin in the middle: at a width of 1000,
  // chapter 3 stands at x 2500.
  setPosition((static_cast<float>(chapter) - 0.5f) * def.common.screen.screenW, halfH - kAboveScreenCentre);

  const bool hasDragon = def.progress.hasDragon(chapter);
  hasDragon ? addDragonBack() : selection_castles.createSingleObj(castle_, "shadow").setY(kShadowY);
  addCastlePicture(castle_, chapter);
  addCastleFlags();
  hasDragon ? addDragonFront() : addReflection();

  // Buttons are added in the order of their puzzles, which button() depends on when it takes
  // puzzle 1 from index 0.
  for (int puzzle = 1; puzzle <= def.totalPuzzles; ++puzzle)
    buttons_.push_back(&levels_.add<LevelButton>({def.common, def.progress, {chapter, puzzle}, def.totalPuzzles}));
}

void CastlePage::addDragonBack() {
  // The callback is empty, so a new look of the eyes sets off no motion of the page.
  dragon_ = &castle_.add<DragonTop>({selection_graphics, eyeSequences(), {}});
  dragon_->setPosition(kDragonBackPosition);
  dragon_->setScale(kDragonScale);
}

void CastlePage::addDragonFront() {
  // Added after the castle, so that this part lies in front of it while the rest of the dragon
  // stays behind.
  dragonFront_ = &castle_.add<Image>(navImgDir + "navLevels/dragon_front.png");
  dragonFront_->setPosition(lookOf(chapter).dragonFront);
  dragonFront_->setScale(kDragonScale, kDragonFrontYScale);
  dragonFront_->setWobble(kTailWobble);
}

void CastlePage::addCastleFlags() {
  for (const Vec2 foot : lookOf(chapter).flags) {
    Flag& flag = *flags_.emplace_back(&castle_.add<Flag>({.x = foot.x, .y = foot.y, .colorOfChapter = chapter}));
    flag.setScale(kFlagScale);
    flag.startAnim();
  }
}

// It fades out over half the castle's height.
void CastlePage::addReflection() {
  DisplayObject& reflection = addCastlePicture(castle_, chapter);
  // The same picture is turned upside down to serve as its own reflection, so it needs no second
  // image.
  reflection.setYScale(-1);
  reflection.setY(lookOf(chapter).reflectionY);
  reflection.setAlpha(lookOf(chapter).reflectionAlpha);
  Pose& mask = reflection.setMask(navImgDir + "navLevels/mask.jpg").pose;
  mask.position = {0, kMaskY};
  // The scale is reckoned from the 160 units inside the mask's border. A picture of 560 by 640
  // gives (4, -2): the mask is 80 wider than the picture and covers 320 of its height. The minus
  // turns the mask over.
  mask.scale = {(reflection.width() + kMaskSpare) / kMaskSide, -reflection.height() / 2 / kMaskSide};
}

void CastlePage::freezeDecorations() {
  for (Flag* flag : flags_) flag->pauseAnim();
  // dragon_ and dragonFront_ are both set or both null, as the constructor decides them by the
  // same flag, so one test serves for the two.
  if (!dragon_) return;
  dragon_->lookStraightAndStop();
  dragonFront_->clearWobble();
}

void CastlePage::makeWayForTitle(int startedPuzzle, Callback onDone) {
  // Scaling and moving share delay, time and ease, so they look like one motion. Only the move
  // carries onDone, which thus runs once, after 450 + 400 = 850 ms.
  scaleObj({.obj = castle_, .sc = kTitledScale, .dur = kStepBackTime, .del = kStepBackDelay, .ease = Ease::outQuad});
  moveXY({.obj = castle_,
          .y = kTitledY,
          .dur = kStepBackTime,
          .del = kStepBackDelay,
          .ease = Ease::outQuad,
          .func = std::move(onDone)});
  // Every button is told to fall, and the one of the started puzzle is told that it is the one.
  for (LevelButton* each : buttons_) each->fall(each->puzzle.level == startedPuzzle);
}

void CastlePage::makeWayForTitleAtOnce() {
  // Reaches the same castle scale and height without transitions. The buttons are made clear as a
  // group here and do not fall.
  levels_.setAlpha(0);
  castle_.setScale(kTitledScale);
  castle_.setY(kTitledY);
}

}  // namespace wz
