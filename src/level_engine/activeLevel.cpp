/*
 * Carries the window of previous, active and next level through the chapter. `start` fills and
 * wakes the first level itself; each later step shifts the matrices held by `CommonLevel`, since
 * its new active level was filled and woken one step earlier, as the next one. Both run between
 * `beginStep`, which sets the active level number that later calls read, and `finishStep`, which
 * prepares the level ahead and removes those far behind.
 */
#include "level_engine/activeLevel.h"

#include <algorithm>

#include "foundation/common/transitions.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "level_engine/levelDragons.h"
#include "profiles/userProfiles.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kLevelsShownAhead = 3;
constexpr Ms kBeamFadeOut = 1500ms;
constexpr float kDestroyMargin = 2 * kCellSize;  // towers and roofs reach beyond their level

void tellDragon(GameContext& game, int levelNum, DragonPosition position) {
  // The step from level 1 to level 2 asks for level 0 here, so the number is checked before the
  // group is fetched.
  if (!game.commonLevel().hasLevel(levelNum)) return;
  DragonBlock* dragon = game.levelGr(levelNum).dragon.get();
  const bool isBehind = position == DragonPosition::previous || position == DragonPosition::out;
  // A hidden dragon still hears `next` and `current`, but nothing once its level lies behind.
  if (dragon && (dragon->isVisible() || !isBehind)) dragon->updateProperties(position);
}

void initBlocksOfNewMatrix(LevelGroup& levelGr) {
  for (Block* block : levelGr.getLevelObjects(true)) block->enterMatrix();
  // Of the scenery only the masonry comes alive, for its flags: a plank there would find nothing to hang from.
  for (Block* block : levelGr.getDummyBlocks()) {
    if (block->myType == BlockType::stillBlock) block->enterMatrix();
  }
  if (levelGr.dragon) levelGr.dragon->enterMatrix();
}

bool isNearScreen(GameContext& game, const LevelTable& table) {
  const Vec2 centre = lerp(table.startPoint, table.endPoint, 0.5f) + game.chapterGr().position();
  // The margin counts on both sides: a level 10 cells wide is tested as 14 cells wide.
  const Vec2 size = table.endPoint - table.startPoint + Vec2{kDestroyMargin, kDestroyMargin} * 2;
  return game.commonLevel().isOnScreen(Bounds::around(centre, size));
}

// The record keeps its place in the chain, and the group its place in the chapter.
void destroyLevel(GameContext& game, int levelNum) {
  LevelGroup& levelGr = game.levelGr(levelNum);
  // The effect groups hang in the chapter's layers, as the dragon does in its own, so
  // `removeChildren` on the level would not reach them.
  if (levelGr.frontEffects) levelGr.frontEffects->remove();
  if (levelGr.mediumEffects) levelGr.mediumEffects->remove();
  if (levelGr.hasGearTrains) game.gearTrains().destroyLevel(levelNum);
  game.runtime().log().debug("Destroy level:{} - Curr Level:{}", levelNum, game.commonLevel().activeLevelNum);
  for (Block* block : levelGr.getLevelObjects(true)) block->destroy();
  levelGr.removeChildren();
  if (DragonBlock* dragon = levelGr.dragon.get()) {
    dragon->destroy();
    dragon->remove();
  }

  LevelTable& table = game.commonLevel().table(levelNum);
  // Marks the level as gone, so that `destroyFarLevels` passes over it at later steps.
  table.isEmpty = true;
  table.grid = {};
  table.dummyColumns = 0;
}

void destroyFarLevels(GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  // With level 5 active, levels 1 to 3 may go; level 4 stays, because `prevLevelMatrix` still
  // lists its blocks.
  for (int levelNum = 1; levelNum <= level.activeLevelNum - 2; ++levelNum) {
    const LevelTable& table = level.table(levelNum);
    if (!table.isEmpty && !isNearScreen(game, table)) destroyLevel(game, levelNum);
  }
}

}  // namespace

ActiveLevel::ActiveLevel(GameContext& game) : game_(game), level_(game.commonLevel()), borders_(game), rules_(game) {}

void ActiveLevel::start() {
  const int levelNum = level_.activeLevelNum;
  beginStep(levelNum, true);
  fillMatrixFromLevel(level_.levelMatrix, levelNum);
  // Filling clears the matrix, so the character can only go in afterwards.
  addCharToMatrix();
  wakeLevel(levelNum);
  borders_.createLevelBorders(levelNum, true);
  borders_.createMovableWall();
  finishStep();
}

void ActiveLevel::stepActiveLevel() {
  beginStep(level_.activeLevelNum + 1, false);
  // `beginStep` has already moved the number on, so one less is the level just left.
  leaveLevel(level_.activeLevelNum - 1);
  // From the oldest to the newest: each matrix is copied before its own slot is overwritten.
  level_.prevLevelMatrix = level_.levelMatrix;
  level_.levelMatrix = level_.nextLevelMatrix;
  level_.nextLevelMatrix.clear();
  borders_.adjustMovableWall(WallState::halfInNextLevel);
  addCharToMatrix();
  finishStep();
}

void ActiveLevel::beginStep(int levelNum, bool firstTime) {
  level_.activeLevelNum = levelNum;
  level_.resetTime = game_.runtime().now();
  // More levels are shown than are alive. With 6 levels and level 5 active, the minimum of 8 and 6
  // stops the loop at level 6.
  const int lastShown = std::min(levelNum + kLevelsShownAhead, level_.numLevels());
  for (int shown = levelNum; shown <= lastShown; ++shown) game_.levelGr(shown).show();
  updateDragonVisibility(game_, firstTime);
}

void ActiveLevel::finishStep() {
  const int levelNum = level_.activeLevelNum;
  if (Block* drawbridge = level_.findBlock(BlockName::bridge_entrance)) drawbridge->open();
  for (Block* block : game_.levelGr(levelNum).getLevelObjects()) block->goneOnCurrentMatrix();
  tellDragon(game_, levelNum, DragonPosition::current);
  // The chamber is set up one level early, when the last level is about to be woken as the next
  // one.
  if (levelNum == level_.numLevels() - 1) game_.chamber().init();

  // On the last level nothing is filled, and the next matrix stays as `stepActiveLevel` cleared
  // it.
  if (const int next = levelNum + 1; level_.hasLevel(next)) {
    fillMatrixFromLevel(level_.nextLevelMatrix, next);
    wakeLevel(next);
    tellDragon(game_, next, DragonPosition::next);
    borders_.createLevelBorders(next, false);
  }
  destroyFarLevels(game_);
  announceLevel();
  level_.setTrapped(false);
  rules_.initRules();
}

void ActiveLevel::leaveLevel(int levelNum) {
  if (Group* beams = game_.levelGr(levelNum).beamsGr.get()) {
    // Only the beams go, once they have faded; their group stays with the level.
    gradualAlpha({.obj = beams, .v1 = 0, .dur = kBeamFadeOut, .func = [beams] { beams->removeChildren(); }});
  }
  tellDragon(game_, levelNum, DragonPosition::previous);
  tellDragon(game_, levelNum - 1, DragonPosition::out);
}

void ActiveLevel::wakeLevel(int levelNum) {
  LevelGroup& levelGr = game_.levelGr(levelNum);
  initBlocksOfNewMatrix(levelGr);
  if (levelGr.hasGearTrains) game_.gearTrains().initLevel(levelNum);
}

void ActiveLevel::fillMatrixFromLevel(CellMatrix& matrix, int levelNum) {
  matrix.clear();
  matrix.levelNum = levelNum;
  for (Block* block : game_.levelGr(levelNum).getLevelObjects()) {
    // An inactive block is listed apart, with no cell and no listeners; `Block::resetToStart`
    // gives it its listeners back.
    if (block->inactive) {
      matrix.inactiveBlocks.push_back(block);
    } else {
      level_.addBlockToMatrixCell(*block);
      block->addListeners();
    }
  }
}

void ActiveLevel::addCharToMatrix() {
  LevelCharacter& character = game_.charGr();
  level_.addBlockToMatrixCell(character);
  // Worked out anew at each step, so an instant reset puts the character at the start of the
  // active level, not of an earlier one.
  character.initCell = level_.getCharInitCell(level_.activeLevelNum);
}

void ActiveLevel::announceLevel() {
  const int puzzleNum = level_.puzzleFromLevelNum(level_.activeLevelNum);
  level_.activePuzzleNum = puzzleNum;
  // Puzzle number 0 stands for a runner level, which is not recorded as last played, though the
  // profile is saved either way.
  if (puzzleNum == 0) {
    game_.scene().enterRunnerLevel();
  } else {
    if (auto& sun = level_.table(level_.activeLevelNum).sun) {
      sun->numMirrors = static_cast<int>(level_.getAllBlocksWithTargetName(BlockName::mirror).size());
    }
    game_.scene().enterPuzzleLevel(puzzleNum);
    game_.profile().setPuzzleLastPlayed({.chapter = level_.activeChapterNum, .level = puzzleNum});
  }
  game_.profiles().saveProfiles({.activeOnly = true, .skipCheck = true});
}

}  // namespace wz
