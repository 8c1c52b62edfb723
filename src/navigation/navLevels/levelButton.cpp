/*
 * Places a numbered button in a grid of ten columns and two rows, worked out from the puzzle's
 * number and the width of the screen, and runs its animations. The lock state is read from the
 * progress once, in the constructor, so a change in progress shows only on newly built buttons.
 */
#include "navigation/navLevels/levelButton.h"

#include <string>

#include "foundation/common.h"
#include "foundation/common/debugLog.h"
#include "foundation/common/listeners.h"
#include "foundation/common/numbers.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "navigation/menuSheets.h"
#include "navigation/navLevels/levelProgress.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

constexpr int kColumns = 10, kRows = 2;
constexpr float kFirstRowY = 622, kRowStep = 170;
constexpr float kTouchShare = 0.95f;  // of the space between buttons
constexpr float kLockedAlpha = 0.3f;
constexpr float kDiamondSide = 15, kDiamondY = 50;
constexpr float kPulseScale = 1.2f;

// From the screen's side to the centre of the outer column.
float sideMargin(const ScreenMetrics& screen) {
  if (std::abs(screen.leftEdge) > 50) return 280;
  // A pixelWidth of 1535 against a screenH of 1536 gives -1, which still counts as sharp.
  const bool sharpScreen = static_cast<float>(screen.pixelWidth) - screen.screenH > -2;
  return sharpScreen ? 400 : 310;
}

// It tells that one more puzzle finishes the castle.
void addLastPuzzleDiamond(Group& button) {
  auto& diamond = button.add<Rect>(kDiamondSide, kDiamondSide);
  diamond.setY(kDiamondY);
  diamond.setRotation(45);
}

}  // namespace

// isUnlocked is worked out from the member puzzle, so puzzle must stay declared before it in the
// class.
LevelButton::LevelButton(Spawn spawn, const Def& def)
    : Group(spawn), puzzle(def.puzzle), isUnlocked(def.progress.isOpen(puzzle)) {
  const float halfSpan = halfW - def.common.screen.leftEdge - sideMargin(def.common.screen);
  // Ten columns have nine gaps: a halfSpan of 900 gives a spacing of 200 and columns from -900 to
  // 900.
  const float spacing = 2 * halfSpan / (kColumns - 1);
  // Levels count from 1: level 10 is row 0, column 9, and level 11 is row 1, column 0.
  const int row = (puzzle.level - 1) / kColumns, column = (puzzle.level - 1) % kColumns;
  // Just a warning; level 21 is still placed, in a third row at y 962.
  if (row >= kRows) {
    mOut(*this,
         "WARNING: In chapter {}, levels after {} are in a row larger than 'maxRows'.\n"
         "Increase var 'columns' or lift chapter graphic on the y axis. ",
         puzzle.chapter, kColumns * kRows);
  }
  initX_ = -halfSpan + static_cast<float>(column) * spacing;
  setPosition(initX_, kFirstRowY + static_cast<float>(row) * kRowStep);

  const LevelProgress& progress = def.progress;
  // A button that was played last carries the selection mark, so it gets no diamond.
  if (!progress.allUnlocked && puzzle.level == def.totalPuzzles && puzzle == progress.next &&
      puzzle != progress.lastPlayed) {
    addLastPuzzleDiamond(*this);
  }
  makeTouchArea(add<Rect>(kTouchShare * spacing, kTouchShare * kRowStep));
  DisplayObject& number = selection_graphics.createSingleObj(*this, "num_" + std::to_string(puzzle.level));
  number.setAlpha(isUnlocked ? 1 : kLockedAlpha);
}

bool LevelButton::inFirstRow() const { return puzzle.level <= kColumns; }

void LevelButton::beckon() { touchFeedbackPress(this, {.sc = kPressScale, .pressReleaseTogether = true}); }

// The second scaling starts from the end of the first, so the two do not pull at the scale
// together.
void LevelButton::pulse() {
  scaleObj({.obj = this, .sc = kPulseScale, .dur = 100ms, .ease = Ease::outQuad, .func = [this] {
              scaleObj({.obj = this, .sc = 1, .dur = 600ms, .ease = Ease::outElastic});
            }});
}

void LevelButton::fall(bool started) {
  if (started) {
    // Movement and fade both end at 700 ms (200 + 500 and 350 + 350). That is also the latest end
    // for the other buttons, 100 + 600. A button in the first row has farther to fall.
    moveXY({.obj = this, .y = y() + (inFirstRow() ? 140.f : 20.f), .dur = 500ms, .del = 200ms, .ease = Ease::inQuad});
    return gradualAlpha({.obj = this, .v1 = 0, .dur = 350ms, .del = 350ms});
  }
  Random& random = runtime().random();
  const Ms del = randRange(random, 1ms, 100ms), dur = randRange(random, 200ms, 600ms);
  const auto drop = static_cast<float>(random.range(100, 200));
  moveXY({.obj = this, .y = y() + drop, .dur = dur, .del = del, .ease = Ease::inQuad});
  gradualAlpha({.obj = this, .v1 = 0, .dur = dur, .del = del});
}

}  // namespace wz
