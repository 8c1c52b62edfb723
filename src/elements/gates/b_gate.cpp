/*
 * Runs a gate whose bars slide behind a square window, and switches its cell body so that the
 * character is blocked or let through. An exit gate also carries a lock and a puzzle number on its
 * bars, and a glow. Reaching the level closes it with a delay and turns the number into the lock;
 * reset closes it at once; open raises the bars and then lets the character pass. charEnters ends
 * the glow and records the puzzle. With the cheat setting on, the gate stands open instead and a
 * touch brings the character to it.
 */
#include "elements/gates/b_gate.h"

#include <string>

#include "castles/castleSheets.h"
#include "elements/cellBody.h"
#include "elements/squareMask.h"
#include "foundation/common.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "levels/levels.h"
#include "profiles/profile.h"
#include "runtime/display/emitter.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

// The gate holds the motions of all its parts, so that one call stops them wherever they have got to.
constexpr TransIndex lockAlphaTransIndex = ownTransIndex(1);
constexpr TransIndex barsMoveTransIndex = ownTransIndex(2);
constexpr TransIndex numGrAlphaTransIndex = ownTransIndex(3);
constexpr TransIndex numGrScTransIndex = ownTransIndex(4);
constexpr TransIndex removeEmitterTransIndex = ownTransIndex(5);
// The bars group lies in the window, which lies in the gate; the lock and number lie in the bars
// group. A further group between them would need both depths raised.
constexpr int kBarsDepth = 2;  // levels below the gate
constexpr int kOnBarsDepth = 3;

constexpr float kClosedY = 0;
constexpr float kHalfOpenY = -150;
constexpr float kOpenY = -225;
constexpr float kCheatNumberY = 180;
constexpr float kGlowY = 15;
constexpr float kShrunkNumberScale = 0.55f;

constexpr Ms kBarsTime = 500ms;
constexpr Ms kOpenDelay = 250ms;
constexpr Ms kCloseDelay = 1800ms;
constexpr Ms kNumberShownFor = 2500ms;
constexpr Ms kShrinkTime = 1200ms;
constexpr Ms kLockSoundDelay = 480ms;  // into the shrinking
constexpr Ms kSwapDelay = 600ms;       // likewise
constexpr Ms kSwapTime = 200ms;
constexpr Ms kGlowLingers = 2000ms;

}  // namespace

Gate::Gate(Spawn spawn, const CreateBlockArgs& args) : GateBlock(spawn, args) {
  isDynamic = true;
  if (args.cellInfo.gateType != GateType::normal) myName = BlockName::entrance;
  addBars();
  sheets().createObjFromCommonSprite(*this, "gate_border");
  loadSounds(*this, args.soundsDir(), {{"gate_pass"}, {"gate_unlock"}, {"gate_close"}, {"gate_lock", "lock.mp3"}},
             {.loadSoundsOnly = true});
  setCellBody(*this, filterWithAll);
  // Comes last, as it raises the finished bars and replaces the body set above.
  if (isCheating()) standOpenForCheating();
}

void Gate::addBars() {
  Group& window = add<Group>();
  // Clips the bars to the cell, so they vanish at its upper edge as they rise.
  setSquareMask(window, Bounds::around({0, 3}, {kCellSize, kCellSize}));
  barsGr_ = window.add<Group>();
  sheets().createObjFromCommonSprite(*barsGr_, "gate_bars");
  Rect& foot = barsGr_->add<Rect>(kCellSize - 10, 10.f);
  foot.setY(kCellSize / 2);
  foot.setFillColor(Color::grey(0));
  if (!isExit()) return;
  addLockAndNumber();
  // An exit gate starts with its bars half raised and the number showing, though its body already
  // blocks everything.
  barsGr_->setY(kHalfOpenY);
}

void Gate::addLockAndNumber() {
  lock_ = sheets().createObjFromCommonSprite(*barsGr_, "gate_lock");
  lock_->setY(4);
  numGr_ = barsGr_->add<Group>();
  numGr_->setY(3);
  sheets().createObjFromCommonSprite(*numGr_, "selection_romvus_gate");
  // Only a puzzle has a number.
  if (const int puzzle = commonLevel().puzzleFromLevelNum(levelNum()); puzzle > 0) {
    sheets().createObjFromCommonSprite(*numGr_, "num_" + std::to_string(puzzle));
  }
  showLock(false);
}

// Turns true as soon as the lock begins to fade in.
bool Gate::isLockShown() const { return lock_ && lock_->alpha() > 0; }

// False once the emitter has been stopped, even while its last particles linger, so startGateGlow
// can then make a new one.
bool Gate::isGlowing() const { return emitter_ && emitter_->isEmitting(); }

// ---- Closing

void Gate::goneOnCurrentMatrix() {
  if (!isExit()) return;
  startGateGlow();
  if (!isCheating()) closeAfterDelay();
}

void Gate::reset() {
  if (!isExit()) return;
  startGateGlow();
  // Needed here for the cheating gate, which skips closeAtOnce. It also drops a pending glow
  // removal, which would take away the emitter just started.
  cancelAllTrans(*this);
  if (!isCheating()) closeAtOnce();
  charHasEntered = false;
}

void Gate::shut() {
  isOpen_ = false;
  // Blocks the character at once, while in a delayed closing the bars are down only after 1800 +
  // 500 = 2300 ms.
  setCellBody(*this, filterWithAll);
  cancelAllTrans(*this);
}

void Gate::showLock(bool shown) {
  // Exactly one of the two shows. Both exist only on an exit gate, so callers check isExit first.
  lock_->setAlpha(shown ? 1 : 0);
  numGr_->setAlpha(shown ? 0 : 1);
}

void Gate::closeAtOnce() {
  shut();
  barsGr_->setY(kClosedY);
  // Keeps the jump from being drawn as a slide.
  barsGr_->skipInterpolation();
  showLock(true);
}

void Gate::closeAfterDelay() {
  shut();
  showLock(false);
  // The number stays for 2500 ms after the bars are down, so the change to the lock begins 4800 ms
  // after closing began.
  const auto showNumberForAWhile = [this] {
    waitTrans({.obj = *this, .transIndex = barsMoveTransIndex, .del = kNumberShownFor, .func = [this] {
                 turnNumberIntoLock();
               }});
  };
  moveXY({.obj = barsGr_,
          .transIndex = barsMoveTransIndex,
          .parentLvl = kBarsDepth,
          .y = kClosedY,
          .dur = kBarsTime,
          .del = kCloseDelay,
          .ease = Ease::outCirc,
          .start = [this] { playSound(*this, "gate_close"); },
          .func = showNumberForAWhile});
}

void Gate::turnNumberIntoLock() {
  scaleObj({.obj = numGr_,
            .transIndex = numGrScTransIndex,
            .parentLvl = kOnBarsDepth,
            .sc = kShrunkNumberScale,
            .dur = kShrinkTime,
            .ease = Ease::inOutElastic});
  const auto click = [this] { playSound(*this, "gate_lock"); };
  // The bars' slot is free again, as the drop and the wait after it have both ended. The sound
  // comes at 480 ms and the swap at 600 ms, halfway through the 1200 ms shrinking.
  waitTrans({.obj = *this, .transIndex = barsMoveTransIndex, .del = kLockSoundDelay, .func = click});
  const auto fade = [](DisplayObject& part, TransIndex slot, float alpha) {
    gradualAlpha(
        {.obj = part, .transIndex = slot, .parentLvl = kOnBarsDepth, .v1 = alpha, .dur = kSwapTime, .del = kSwapDelay});
  };
  // Separate slots let the two fades cross.
  fade(*lock_, lockAlphaTransIndex, 1);
  fade(*numGr_, numGrAlphaTransIndex, 0);
}

// ---- Opening and passing

void Gate::open() {
  if (isOpen_) return;
  isOpen_ = true;
  // Cuts short a closing at whatever stage, so the bars rise from where they are.
  cancelAllTrans(*this);
  playSound(*this, "gate_unlock");
  const auto letCharacterPass = [this] {
    // Done only when the bars are up, 250 + 500 = 750 ms after open, although isOpen_ is set at
    // once. A closing in between cancels the move and this step with it.
    setCellBody(*this, filterWithAllExceptChar);
    if (levelNum() == commonLevel().numLevels()) startGateGlow();
  };
  moveXY({.obj = barsGr_,
          .transIndex = barsMoveTransIndex,
          .parentLvl = kBarsDepth,
          .y = kOpenY,
          .dur = kBarsTime,
          .del = kOpenDelay,
          .ease = Ease::outCirc,
          .func = letCharacterPass});
}

void Gate::charEnters() {
  // Counts one entry until reset clears the flag.
  if (!isExit() || charHasEntered) return;
  charHasEntered = true;
  stopGlowEffect();
  // A chapter's last puzzle is recorded by the chamber.
  const PuzzleID solved{.chapter = commonLevel().activeChapterNum, .level = commonLevel().activePuzzleNum};
  // In a chapter of 10 puzzles, 9 is recorded here and 10 is not.
  if (solved.level < game().levels().getTotalPuzzles(game().diffMode(), solved.chapter)) {
    game().profile().setPuzzleProgress(solved);
  }
}

// ---- The glow

void Gate::startGateGlow() {
  if (isGlowing()) return;
  // Clears a stopped emitter that still lingers.
  glow_.removeChildren();
  emitter_ = glow_.add<Emitter>(blocksDir + "gate/em_gate.json");
  emitter_->setY(kGlowY);
}

void Gate::stopGlowEffect() {
  playSound(*this, "gate_pass");
  if (!emitter_) return;
  emitter_->stop();
  const auto removeEmitter = [this] { glow_.removeChildren(); };
  // Gives the particles already in the air time to die out before the emitter goes.
  waitTrans({.obj = *this, .transIndex = removeEmitterTransIndex, .del = kGlowLingers, .func = removeEmitter});
}

// ---- A developer's short cut

bool Gate::isCheating() const {
  const Settings& settings = game().common().settings;
  return settings.getTestMode() && settings.cheatGate;
}

void Gate::standOpenForCheating() {
  isOpen_ = true;
  setCellBody(*this, filterWithAllExceptChar);
  barsGr_->setY(kOpenY);
  // On raised bars the number would sit at -225 + 3 = -222, out of view; at 180 it comes to -45,
  // inside the window.
  if (numGr_) numGr_->setY(kCheatNumberY);
  onTouch([this](const TouchEvent& event) {
    if (event.phase != TouchPhase::began || levelNum() != commonLevel().activeLevelNum) return false;
    LevelCharacter& character = game().charGr();
    // The character leaves the matrix while it still has its old cell, and is added again only
    // after it has been given the gate's cell and placed there.
    commonLevel().removeBlockFromMatrixCell(character);
    character.cell = cell;
    commonLevel().placeBlockByCell(character, /*keepStart=*/true);
    commonLevel().addBlockToMatrixCell(character);
    character.enterGate();
    return true;
  });
}

}  // namespace wz
