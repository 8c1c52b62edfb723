/*
 * Scrolls the chapter and the back dragons together to keep the active level in view. Ordinary
 * levels get a fixed framing, reached by a glide; in a runner level the x follows, frame by frame,
 * a prop that the rig steers, while the y glides when the row changes. Both ways of moving record
 * their goal in the chapter group's targetX and targetY, which later glides compare with. The prop
 * and the group's x mirror each other, so whatever moves one alone must bring the other back in
 * line.
 */
#include "game/camera.h"

#include <algorithm>
#include <cmath>

#include "foundation/common.h"
#include "foundation/common/transitions.h"
#include "level_engine/activeLevel.h"
#include "level_engine/gameContext.h"

namespace wz {
namespace {

constexpr float kGlideSpeed = 50;  // units per 100 ms
constexpr Ms kShortestGlideX = 1600ms;
constexpr Ms kLongestGlide = 2600ms;

// A limit takes hold only when the camera comes this close to it, so that it never jumps there from the last level.
constexpr float kLimitCatch = 40;

constexpr Vec2 kSettledWithin{50, 23};
constexpr Ms kBeamFadeIn = 800ms;

}  // namespace

Camera::Camera(GameContext& game, float leftCurtainW)
    : game_(game),
      level_(game.commonLevel()),
      chapterGr_(game.chapterGr()),
      scrolled_{&chapterGr_, &game.backDragons()},
      screen_(game.common().screen),
      leftCurtainW_(leftCurtainW),
      rig_(game) {}

void Camera::update(const CameraUpdate& update) {
  switch (update.from) {
    case CameraEvent::start:
      return onStart();
    case CameraEvent::reset:
      return onReset();
    case CameraEvent::enterFrame:
      return onEnterFrame();
    case CameraEvent::enterGate:
      return onEnterGate();
    case CameraEvent::cellChanged:
      return onCellChanged(update.changedLevel, update.changedRow);
  }
}

void Camera::onStart() {
  const Target framing = framingOf(level_.activeLevelNum);
  jumpX(*framing.x);
  jumpY(*framing.y);
  if (Group* beams = game_.levelGr(level_.activeLevelNum).beamsGr.get()) beams->setAlpha(1);
  if (!level_.currLevelIsRunner() || level_.inLastLevel()) return;

  computeRunnerXLimits();
  computeRunnerYLimits();
  LevelTable& level = level_.table(level_.activeLevelNum);
  // At the start there is no earlier level to jump from, so existing limits hold at once instead
  // of waiting to be caught.
  level.minXActivated = level.minX.has_value();
  level.maxXActivated = level.maxX.has_value();
  putPropAtScreenCentre();
}

void Camera::onReset() {
  if (!level_.currLevelIsRunner() || level_.inLastLevel()) glideTo(framingOf(level_.activeLevelNum));
}

void Camera::onCellChanged(bool changedLevel, bool changedRow) {
  const int levelNum = level_.activeLevelNum;
  if (level_.inLastLevel()) {
    glideTo(framingOf(levelNum));
  } else if (level_.currLevelIsRunner()) {
    if (changedLevel) {
      computeRunnerXLimits();
      computeRunnerYLimits();
    }
    const bool keepsStartFraming = isFirstOrAfterEmpty() && nextLiesSideways();
    // On a new row the glide is left out only while the start framing is kept; on the same row
    // only a change of level brings one.
    if (changedRow ? !keepsStartFraming : changedLevel) glideTo({.y = getRunnerY()});
  } else if (changedLevel) {
    // From an ordinary level to one below it, onEnterGate() has already sent the camera to this
    // framing.
    const bool framedAtGate = level_.activeTable().side == Side::bottom && !level_.table(levelNum - 1).isRunner;
    if (!framedAtGate) glideTo(framingOf(levelNum));
    rig_.freeProp();
  }
}

void Camera::onEnterGate() {
  const int next = level_.activeLevelNum + 1;
  // The last level is framed like an ordinary one, even if its table says runner.
  const bool leadsToRunner = nextTable().isRunner && next != level_.numLevels();
  const bool leadsDown = nextTable().side == Side::bottom;
  if (nextLiesSideways()) game_.activeLevel().borders().adjustMovableWall(WallState::screenEnd);

  if (!leadsToRunner) {
    if (leadsDown) glideTo(framingOf(next));
  } else if (nextLiesSideways()) {
    putPropAtScreenCentre();
    rig_.tieProp(CameraRig::kShortTie);
    chapterGr_.targetX = chapterGr_.x();
  } else if (leadsDown) {
    putPropAtScreenCentre();
    glideTo({.y = getFollowY()});
  }
}

void Camera::onEnterFrame() {
  if (level_.inLastLevel()) return;
  rig_.keepCageOnCharacter();
  // After a sideways gate the following begins before the next level becomes the active one.
  if (level_.currLevelIsRunner() || (nextLiesSideways() && charPassedGate())) follow();
  rig_.noteCageMove();
}

void Camera::follow() {
  rig_.steerProp();
  // The group moves against the prop: a prop 200 units right of halfW gives x = -200.
  const float x = halfW - rig_.propX();
  jumpX(level_.currLevelIsRunner() ? keepWithinXLimits(level_.table(level_.activeLevelNum), x) : x);
}

float Camera::keepWithinXLimits(LevelTable& level, float x) {
  // With maxX at 0, a group at x = 30 catches the limit, while one at 40 does not. The position
  // tested is the present one, not the x being asked for, and a caught limit stays active.
  const auto catches = [](float overshoot) { return overshoot >= 0 && overshoot < kLimitCatch; };
  if (level.maxX && catches(chapterGr_.x() - *level.maxX)) level.maxXActivated = true;
  if (level.minX && catches(*level.minX - chapterGr_.x())) level.minXActivated = true;

  float allowed = x;
  if (level.maxXActivated) allowed = std::min(allowed, *level.maxX);
  // Applied last, so minX wins if the two limits should ever cross.
  if (level.minXActivated) allowed = std::max(allowed, *level.minX);
  // Makes the jumpX() that follows put the prop back at the screen's centre, in this same frame.
  if (allowed != x) moving_ = false;
  return allowed;
}

void Camera::putPropAtScreenCentre() { rig_.setPropX(halfW - chapterGr_.x()); }

// A prop that a limit has held back must not be left to wander off.
void Camera::beginMoveX() {
  if (!moving_ && level_.currLevelIsRunner()) putPropAtScreenCentre();
  moving_ = true;
}

void Camera::glideTo(const Target& target) {
  if (target.x) glideX(*target.x);
  if (target.y) glideY(*target.y);
}

void Camera::glideX(float x) {
  beginMoveX();
  // A glide already on its way there is left to run, since starting it anew would stretch it out.
  if (x == chapterGr_.targetX && transActive(chapterGr_, moveXTransIndex)) return;
  chapterGr_.targetX = x;
  // At 50 units per 100 ms, 1000 units take 2000 ms; 200 units would take 400 and are slowed to
  // 1600, and 2000 units would take 4000 and are held to 2600.
  const Ms time = std::clamp(setDuration(std::abs(x - chapterGr_.x()), kGlideSpeed), kShortestGlideX, kLongestGlide);
  for (Group* group : scrolled_) {
    moveXY({.obj = group, .transIndex = moveXTransIndex, .x = x, .dur = time, .ease = Ease::outSine});
  }
}

void Camera::glideY(float y) {
  if (y == chapterGr_.targetY) return;
  chapterGr_.targetY = y;
  // Short climbs have no lower bound here: 200 units take 400 ms.
  const Ms time = std::min(setDuration(std::abs(y - chapterGr_.y()), kGlideSpeed), kLongestGlide);
  for (Group* group : scrolled_) {
    // Has a transition slot apart from the x glide, so the two can overlap without replacing each
    // other.
    moveXY({.obj = group, .transIndex = moveYTransIndex, .y = y, .dur = time, .ease = Ease::outQuad});
  }
}

void Camera::jumpX(float x) {
  beginMoveX();
  chapterGr_.targetX = x;
  for (Group* group : scrolled_) {
    // A glide still running would go on writing its own x over this one.
    cancelTrans(group, moveXTransIndex);
    group->setX(x);
  }
}

void Camera::jumpY(float y) {
  chapterGr_.targetY = y;
  for (Group* group : scrolled_) group->setY(y);
}

void Camera::showBeamsOnceSettled() {
  Group* beams = game_.levelGr(level_.activeLevelNum).beamsGr.get();
  // A fade under way is left alone, so that repeated calls do not restart it.
  if (!beams || beams->alpha() == 1 || transActive(beams, alphaTransIndex)) return;
  if (chapterGr_.x() - chapterGr_.targetX < kSettledWithin.x &&
      chapterGr_.y() - chapterGr_.targetY < kSettledWithin.y) {
    gradualAlpha({.obj = beams, .v1 = 1, .dur = kBeamFadeIn});
  }
}

}  // namespace wz
