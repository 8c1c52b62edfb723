/*
 * Runs the ceremony that ends a chapter as a chain of steps, which either book the next one on a
 * single shared timer or wait for a callback when the sweets are eaten or the gifts taken. Entry
 * creates the feast and saves the progress, the first landing starts the throwing, and the chain
 * closes with the cloths and the doors. A chapter without sweets or gifts still reaches the cloths
 * by a shorter way. The steps after the landing use `feast_` unchecked, so the entry must have run
 * before them.
 */
#include "game/chamber/chamber.h"

#include <utility>

#include "characters/character.h"
#include "elements/bridges/plankParts.h"
#include "elements/gates/b_gate.h"
#include "foundation/common/debugLog.h"
#include "foundation/common/drag.h"
#include "foundation/common/listeners.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"
#include "game/camera.h"
#include "game/chamber/chamberCloths.h"
#include "game/gameScene.h"
#include "level_engine/activeLevel.h"
#include "level_engine/blockRoles.h"
#include "levels/levels.h"
#include "profiles/userProfiles.h"

namespace wz {
namespace {

constexpr Ms kLandingToThrow = 500ms;
constexpr Ms kThrowInterval = 140ms;
constexpr Ms kThrowToEating = 1000ms;
constexpr Ms kEatingToGifts = 800ms;
// Unlike the other delays this one repeats, until the next step takes over the timer.
constexpr Ms kStrayGiftInterval = 1000ms;
constexpr Ms kClothsToGates = 1400ms;

constexpr Ms kExitToFinish = 200ms;
constexpr Ms kRollOutTime = 700ms;
constexpr float kRollOutDistance = 900;
constexpr float kRollOutDeg = 300;

struct Plank {
  int column;
  Vec2 shift;  // from where a bridge would have it
  float rotation;
  bool showsPin = false;
};

// Outside each door a bridge sags away out of sight.
constexpr Plank kPlanks[] = {
    {0, {-10, 0}, -2},     {-1, {-12, 5}, -1}, {-2, {-13, 7}, 0}, {-3, {-15, 3}, 2, true},  //
    {10, {6, 0}, 2, true}, {11, {8, 5}, 1},    {12, {9, 7}, 0},   {13, {9, 3}, -1},
};

// The planks hang in the chapter group's front layer and not in the chamber, so hiding the chamber
// leaves them as they are.
void createChamberBridges(GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  for (const Plank& def : kPlanks) {
    const Vec2 centre = level.cellToXY({kMaxRows, def.column, level.numLevels()});
    auto& plank = game.chapterGr().frontGridObjects.add<ChamberPlank>(centre + def.shift);
    plank.setRotation(def.rotation);
    plank.fittings.pin.setVisible(def.showsPin);
  }
}

}  // namespace

Chamber::Chamber(Spawn spawn, GameScene& scene)
    : Group(spawn), scene_(scene), game_(scene.game()), cloths_(add<ChamberCloths>(game_)) {
  setPosition(game_.commonLevel().levels.back().startPoint);
  setVisible(false);
  createChamberBridges(game_);
}

// May run before the entry, and runs again in it; a repeat changes nothing.
void Chamber::init() {
  toFront();
  setVisible(true);
}

void Chamber::onEnter() {
  // The feast doubles as the mark that the entry has happened, so later calls must not get past
  // this line.
  if (feast_) return;
  init();
  setStatus(GameStatus::chamberEntered);
  takeCharacterFromPlayer();
  if (Character& character = characterOf(game_); character.bodyState() == BodyState::oval) character.switchToRound();
  // Turns the cage into a sensor, so that its walls no longer hold the character.
  scene_.camera().rig().retire();
  scene_.enterEndLevel();

  recordChapterAsDone();
  feast_.emplace(game_);
  // Comes last, so that the progress recorded above is in what is saved.
  game_.profiles().saveProfiles({.activeOnly = true});
}

void Chamber::recordChapterAsDone() {
  const int chapter = game_.commonLevel().activeChapterNum;
  // Stores the chapter's full number of puzzles: with 12 puzzles in chapter 3, the progress
  // becomes {3, 12}.
  game_.profile().setPuzzleProgress({chapter, game_.levels().getTotalPuzzles(game_.diffMode(), chapter)});
  game_.profile().advancePuzzleLastPlayed();
}

void Chamber::charTouchedGround() {
  // Only the first contact counts; a character that bounces would otherwise restart the ceremony.
  if (std::exchange(landed_, true)) return;
  onEnter();  // for a game that started below the rows which announce the entry
  mOut(*this, "@@@@ CHAR TOUCHED GROUND OF CHAMBER");
  characterOf(game_).landInChamber();
  if (feast_->numSweets() == 0) return showClothsAndOpenGates();
  setStatus(GameStatus::throwSweets);
  schedule(kLandingToThrow, [this] { throwSweetsToDragon(); });
}

void Chamber::throwSweetsToDragon() {
  Character& character = characterOf(game_);
  character.randomAnim(true);
  character.startThrowGlow();
  // One call for each sweet: five sweets take 5 * 140 = 700 ms.
  schedule(
      kThrowInterval, [this] { throwSweet(); }, feast_->numSweets());
}

void Chamber::throwSweet() {
  // Until the feast returns true, the repeating timer simply goes on. Then booking the meal
  // replaces that timer.
  if (!feast_->throwSweet()) return;
  setStatus(GameStatus::eatSweets);
  characterOf(game_).endThrowGlow();
  schedule(kThrowToEating, [this] { feast_->eatSweets(); });
}

void Chamber::onSweetsEaten() {
  if (!feast_->hasGifts()) return showClothsAndOpenGates();
  schedule(kEatingToGifts, [this] { throwGifts(); });
}

void Chamber::throwGifts() {
  // From here the chain waits for `onAllGiftsTaken`. The timer has no count, so it keeps
  // collecting strays until the cloths' step replaces it.
  setStatus(GameStatus::throwGifts);
  feast_->spitGifts();
  schedule(
      kStrayGiftInterval, [this] { feast_->takeStrayGifts(); }, std::nullopt);
}

void Chamber::onAllGiftsTaken() { showClothsAndOpenGates(); }

void Chamber::showClothsAndOpenGates() {
  setStatus(GameStatus::cloths);
  // The doors go by this timer and not by the cloths' own end. The last cloth starts after 450 ms
  // and rolls for 700 ms, so it is down at 1150 ms, about 250 ms before they open.
  schedule(kClothsToGates, [this] { openGates(); });
  cloths_.rollDown();
}

void Chamber::openGates() {
  setStatus(GameStatus::gates);
  for (Block* door : game_.commonLevel().getAllBlocksWithTargetName(BlockName::entrance)) door->open();
}

void Chamber::charEnteredExit(Side side) {
  // The status is the guard here: a second report from a door would finish the chapter twice.
  if (game_.commonLevel().gameStatus == GameStatus::end) return;
  setStatus(GameStatus::end);
  scene_.stop();
  scene_.navigation().retireBackButton();
  game_.activeLevel().borders().switchOff();
  const ChapterExit exit = side == Side::left ? ChapterExit::editCharacter : ChapterExit::play;
  // Finishes 200 ms in, while the 700 ms roll-out below is still running.
  schedule(kExitToFinish, [this, exit] { scene_.navigation().finishChapter(exit); });

  takeCharacterFromPlayer();
  for (Gate* door : game_.commonLevel().getAll<Gate>(BlockName::entrance)) {
    // Picks the door that was taken. For the right side, the door in column 1 gives true == false
    // and is skipped, while the other gives false == false and loses its glow.
    if ((door->cell.column == 1) == (side == Side::left)) door->stopGlowEffect();
  }
  LevelCharacter& character = game_.charGr();
  const float direction = side == Side::left ? -1 : 1;
  moveXY({.obj = character, .x = character.x() + kRollOutDistance * direction, .dur = kRollOutTime});
  rotateObj({.obj = character, .v1 = character.rotation() + kRollOutDeg * direction, .dur = kRollOutTime});
}

void Chamber::takeCharacterFromPlayer() {
  // The touch is ended before its listener goes, so that a drag under way still gets its end call.
  forceStopTouch(game_.charGr(), {.callTouchEnd = true});
  removeTouchTapListener(game_.charGr(), true);
}

void Chamber::setStatus(GameStatus status) { game_.commonLevel().gameStatus = status; }

void Chamber::schedule(Ms delay, Callback step, std::optional<int> times) {
  // Without this the old timer would run on beside the new one, with no handle left to stop it.
  myTimer_.cancel();
  myTimer_ = startRepeatingTimer(*this, delay, std::move(step), times);
}

}  // namespace wz
