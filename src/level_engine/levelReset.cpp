// How `ActiveLevel` takes a level back to its start.
#include "foundation/common/drag.h"
#include "foundation/common/transitions.h"
#include "level_engine/activeLevel.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr TransIndex resetWaitTransIndex = ownTransIndex(1);

void clearEffects(GameContext& game, const LevelGroup& levelGr) {
  game.chapterGr().charEffects.removeChildren();
  for (const Ref<Group>& effects : {levelGr.backEffects, levelGr.frontEffects, levelGr.mediumEffects}) {
    if (effects) effects->removeChildren();
  }
}

// The blocks are gathered before any of them is touched, and all are back in their original
// parents before the first is reset. The list holds `Ref`s because a block may be gone by the time
// its turn comes, which the second pass and `finishPuzzleReset` test for.
std::vector<Ref<Block>> resetBlocks(CommonLevel& level) {
  std::vector<Ref<Block>> blocks;
  for (Block* block : level.getAllDynamicBlocks()) blocks.emplace_back(block);
  for (Block* block : level.levelMatrix.inactiveBlocks) {
    // A sweet that was taken is won for good.
    if (block->myName != BlockName::sweet) blocks.emplace_back(block);
  }
  for (const Ref<Block>& block : blocks) {
    if (block->originalParent) block->insertBlockInOriginalParent();
  }
  for (const Ref<Block>& block : blocks) {
    if (block) block->resetToStart();
  }
  return blocks;
}

void returnToStartCell(CommonLevel& level, Block& block) {
  // The cell is set first because the placing goes by it.
  block.cell = block.initCell;
  block.prevCell.reset();
  block.prev2Cell.reset();
  level.placeBlockByCell(block);
  // The physics has had a step since the reset, with the block still among its old neighbours.
  block.stopBody();
  if (const MovableBlock* movable = block.asMovable()) block.setRotation(movable->initRot);
  block.backOnStartCell();
}

void afterResetBlocks(GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  for (Block* block : level.getAllDynamicBlocks()) {
    block->setVisible(block->defVisible);
    block->setAlpha(block->defAlpha);
  }
  for (const BlockName name : {BlockName::croc, BlockName::ghost}) {
    for (AnimalBlock* animal : level.getAll<AnimalBlock>(name)) animal->checkInitState();
  }
  if (game.levelGr(level.activeLevelNum).hasGearTrains)
    game.gearTrains().checkCreateJointsAtStart(level.activeLevelNum);
  for (Block* plank : level.getAllBlocksWithTargetName(BlockName::bridge)) plank->initBlockInMatrix();
}

}  // namespace

void ActiveLevel::resetActiveLevel(bool instant) {
  // A second call during the wait would reset the blocks again and queue another finish.
  if (level_.gameStatus == GameStatus::waitForReset) return;
  if (!level_.currLevelIsRunner()) {
    resetPuzzle();
  } else if (instant) {
    // On a runner level only the character goes back, and only on an instant reset; otherwise the
    // call does nothing.
    returnCharacterToStart();
  }
}

void ActiveLevel::resetPuzzle() {
  const LevelGroup& levelGr = game_.levelGr(level_.activeLevelNum);
  // `MovableBlock::checkHole` frees no stuck block until more than 100 ms after a reset.
  level_.resetTime = game_.runtime().now();
  frameCount_ = 0;
  level_.setTrapped(false);
  borders_.solidifyBorders(WallState::reset);
  if (levelGr.hasGearTrains) game_.gearTrains().resetLevel(levelGr.levelNum);
  clearEffects(game_, levelGr);

  std::vector<Ref<Block>> blocks = resetBlocks(level_);
  level_.gameStatus = GameStatus::waitForReset;
  // The wait splits the reset in two, with a physics step between them. The list moves into the
  // callback, so the finish handles the same blocks that were reset here.
  waitTrans({.obj = game_.chapterGr(),
             .transIndex = resetWaitTransIndex,
             .del = 1ms,
             .func = [this, blocks = std::move(blocks)] { finishPuzzleReset(blocks); }});
}

void ActiveLevel::finishPuzzleReset(const std::vector<Ref<Block>>& blocks) {
  level_.gameStatus = GameStatus::play;
  for (const Ref<Block>& block : blocks) {
    // A lift that has come up into this level stays where its ride ended.
    if (block && block->isTracked() && !block->canChangeLevel) returnToStartCell(level_, *block);
  }
  // Filled only now, when the blocks are back on their start cells. The character stands in the
  // chapter's `actors` layer and not in the level's group, so it is added separately.
  fillMatrixFromLevel(level_.levelMatrix, level_.activeLevelNum);
  addCharToMatrix();
  afterResetBlocks(game_);
}

void ActiveLevel::returnCharacterToStart() {
  LevelCharacter& character = game_.charGr();
  character.reset();
  // The finger has to let go before the move, or the drag would go on pulling the character from
  // its start cell.
  forceStopTouch(character);
  // Taken out while `cell` still names the place where it is listed. After `returnToStartCell` has
  // changed `cell`, the old entry would be left behind.
  level_.removeBlockFromMatrixCell(character);
  returnToStartCell(level_, character);
  level_.addBlockToMatrixCell(character);
}

}  // namespace wz
