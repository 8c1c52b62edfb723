/*
 * Moves a platform, its rope and the character up together by a fixed number of cells, and scrolls
 * the chapter so that they stay in view. startLifting works out distance, time and whether the
 * ride ends in the same level; that last answer picks the sounds and the kind of scroll. During
 * the ride a check on every tick may cut the scroll short, and arrive ends it all. The chapter's
 * moveForLiftState is what the scroll, the sounds and that check have in common.
 */
#include "elements/lift/b_lift.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "castles/castleSheets.h"
#include "elements/cellBody.h"
#include "foundation/common.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"

namespace wz {
namespace {

constexpr float kOffsetY = -95;  // its deck is the floor of the cell above
constexpr Bounds kPlatform{-106, -10, 106, 10};
constexpr Bounds kLeftWall{-136, -kCellSize, -106, 0};
constexpr Bounds kRightWall{106, -kCellSize, 136, 0};

constexpr float kRopeStartY = -288;
constexpr float kRopeOverlap = 2;
constexpr float kRopeScreens = 1.3f;  // its length in screen heights
constexpr float kSlingY = 10;

constexpr Ms kTimePerCell = 600ms;
constexpr Ms kScrollDelay = 2000ms;
constexpr Ms kScrollDelayInLevel = 300ms;
constexpr Ms kAdjustTime = 200ms;
constexpr float kAdjustWithin = 50;       // content units from where the chapter has to stop
constexpr float kLoopSoundBeyond = 1550;  // content units still to climb

}  // namespace

Lift::Lift(Spawn spawn, const CreateBlockArgs& args) : LiftBlock(spawn, args), totalCells_(args.cellInfo.cells) {
  isDynamic = true;
  isMovableAuto = true;
  canChangeLevel = true;
  offsetInCell.y = kOffsetY;
  addPictures();
  addPhBody({.obj = *this,
             .bodyShape = boxOutline(kPlatform),
             .filter = filterWithCharacter,
             .isStatic = true,
             .friction = kDefaultFriction});
  loadSounds(*this, args.soundsDir(),
             {{"lift_loop", "lift_loop.wav"}, {"lift_same_screen"}, {"lift_start"}, {"lift_stop"}},
             {.loadSoundsOnly = true});
}

void Lift::addPictures() {
  rope_ = add<Group>();
  const auto hang = [this](std::string_view frame, float bottom) -> DisplayObject& {
    DisplayObject& picture = sheets().createObjFromCommonSprite(*rope_, frame);
    picture.setAnchorY(1);
    picture.setY(bottom);
    return picture;
  };
  // The first piece is hung to be measured. The lower bound of one cell keeps a very small height
  // from producing a huge number of pieces.
  const float length = std::max(hang("rope", kRopeStartY).height(), kCellSize);
  const int numLengths = static_cast<int>(std::ceil(kRopeScreens * game().common().screen.screenH / length));
  // Starts at 1 because one piece already hangs. With a need of 1300 and a length of 400, 3.25
  // rounds up to 4, so three more follow, each overlapping the last by 2 to hide the seam.
  for (int i = 1; i < numLengths; ++i) hang("rope", kRopeStartY - static_cast<float>(i) * (length - kRopeOverlap));
  hang("rope_edge", kSlingY);
  sheets().createObjFromCommonSprite(*rope_, "liftBase");
}

void Lift::startLifting() {
  used = true;
  isRiding_ = true;
  // The rider stands one row above the lift's own cell. From row 5, three cells take him from row
  // 4 to row 1, still in this level; four would give 0, which is in the next.
  endInSameLevel_ = cell.row - 1 - totalCells_ >= 1;
  const float distance = static_cast<float>(totalCells_) * kCellSize;
  const Ms time = totalCells_ * kTimePerCell;
  targetY_ = y() - distance;

  // Each object climbs by the same distance from its own y, with equal time and easing, so the
  // gaps between them do not change.
  const auto raise = [&](DisplayObject& obj, TransIndex slot, Callback then) {
    moveXY(
        {.obj = obj, .transIndex = slot, .y = obj.y() - distance, .dur = time, .ease = Ease::inOutSine, .func = then});
  };
  // The rope goes last, so that the others are at the top when it lets the rider off.
  raise(*this, moveTransIndex, {});
  raise(game().charGr(), moveYTransIndex, {});
  raise(*rope_, moveTransIndex, [this] { arrive(); });
  playRideSounds();
  scrollChapter(distance, time);
}

void Lift::playRideSounds() {
  if (endInSameLevel_) {
    playSound(*this, "lift_same_screen", {.stopCurrent = true});
    return;
  }
  // Runs when the starting sound is over. If the final adjustment has begun by then, it stays
  // silent. With 1550 or more left to climb it loops until it is stopped from outside; with less
  // it goes straight to the stopping sound.
  const auto goOn = [this] {
    if (game().chapterGr().moveForLiftState != LiftScroll::normal) return;
    const bool isFar = y() - targetY_ >= kLoopSoundBeyond;
    playSound(*this, isFar ? "lift_loop" : "lift_stop", {.loops = isFar ? -1 : 0});
  };
  playSound(*this, "lift_start", {.stopCurrent = true, .onCompleteFunc = goOn});
}

// The chapter sets out late and catches up, so that the rider is first seen to climb.
void Lift::scrollChapter(float distance, Ms time) {
  ChapterGroup& chapter = game().chapterGr();
  std::optional<float> target = commonLevel().table(levelNum()).maxY;
  // Leaving the level, the chapter follows the whole climb but not past maxY: from 100, a climb of
  // 900 would give 1000, and a maxY of 800 holds it at 800. Within a level only maxY counts, and
  // without one there is no scroll.
  if (const float risen = chapter.y() + distance; !endInSameLevel_) target = std::min(risen, target.value_or(risen));
  if (!target) return;

  Ms delay = endInSameLevel_ ? kScrollDelayInLevel : kScrollDelay;
  // Delay and scroll add up to the ride, so both end together. Two cells take 1200 ms, less than
  // the 2000 ms delay, so it becomes 600 ms of waiting and 600 of scrolling.
  if (delay >= time) delay = time / 2;
  moveChapterTo(*target, time - delay, delay);
  chapter.moveForLiftState = LiftScroll::normal;
}

void Lift::moveChapterTo(float y, Ms time, Ms delay, Callback then) {
  MoveRequest move{.obj = game().backDragons(),
                   .transIndex = moveYTransIndex,
                   .y = y,
                   .dur = time,
                   .del = delay,
                   .ease = Ease::inOutSine};
  moveXY(move);
  move.obj = game().chapterGr();
  // Set after the first move has been started, so the callback belongs to the chapter's move alone
  // and not to the background's too.
  move.func = std::move(then);
  moveXY(std::move(move));
}

// In the topmost level of a climb the scrolling stops early, with that level's top edge at the screen's.
void Lift::liftAdjustChapter() {
  ChapterGroup& chapter = game().chapterGr();
  if (!isRiding_ || endInSameLevel_ || chapter.moveForLiftState != LiftScroll::normal) return;
  const CommonLevel& level = commonLevel();
  const int active = level.activeLevelNum;
  if (levelNum() != active || level.sideOf(active) != Side::top || level.sideOf(active + 1) == Side::top) return;
  const float stopY = game().common().screen.topEdge - level.activeTable().startPoint.y;
  // With a stop at 600, nothing happens until the chapter has passed 550.
  if (chapter.y() <= stopY - kAdjustWithin) return;

  if (!isSoundPlaying(*this, "lift_stop")) {
    playSound(*this, "lift_stop");
    stopSound(*this, "lift_loop");
    stopSound(*this, "lift_start");
  }
  // Leaving the normal state makes the guard at the top refuse from now on, so the adjustment is
  // started once.
  chapter.moveForLiftState = LiftScroll::adjust;
  moveChapterTo(stopY, kAdjustTime, 0ms, [&chapter] { chapter.moveForLiftState = LiftScroll::none; });
}

void Lift::arrive() {
  isRiding_ = false;
  stopSound(*this, "lift_loop");
  LevelCharacter& rider = game().charGr();
  rider.offLift();

  // At the level's edge nothing else would keep the rider from rolling off on the outer side.
  const int column = rider.cell.column;
  if (column != 1 && column != kMaxColumns) return;
  // The lift has its platform body already, so the wall goes on the rope group.
  addPhBody({.obj = *rope_,
             .bodyShape = boxOutline(column == 1 ? kLeftWall : kRightWall),
             .filter = filterWithCharacter,
             .isStatic = true});
}

}  // namespace wz
