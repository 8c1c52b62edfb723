// What `ActiveLevel` does every tick. The physics moves the blocks; this follows them.
#include <cstddef>

#include "foundation/common/drag.h"
#include "level_engine/activeLevel.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "level_engine/levelDragons.h"
#include "level_engine/rules/trappedTest.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kMaxFrameCount = 5000;
constexpr int kDragonCheckPeriod = 5;     // ticks
constexpr float kBeamShinesAbove = 0.5f;  // alpha
constexpr float kMaxYVelocityOut = 5500;  // hurries a character that has fallen off the screen
constexpr float kEscapeTolerance = 2;     // content units

float pulledInside(float value, float low, float high) {
  if (value < low + kEscapeTolerance) return low + kCellSize / 2;
  return value > high - kEscapeTolerance ? high - kCellSize / 2 : value;
}

// The character can be squeezed through a border. It is then put back into the active level's outermost cells.
std::optional<Cell> findCharacterCell(GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  LevelCharacter& character = game.charGr();
  const std::optional<Cell> cell = level.XYToCell(character.position());
  const int levelsAhead = cell ? cell->levelNum - level.activeLevelNum : -1;
  if (character.onLift || levelsAhead == 0 || levelsAhead == 1) return cell;

  const LevelTable& table = level.activeTable();
  const Vec2 inside{pulledInside(character.x(), table.startPoint.x, table.endPoint.x),
                    pulledInside(character.y(), table.startPoint.y, table.endPoint.y)};
  if (inside == character.position()) return cell;
  game.runtime().log().debug("Character escaped but we corrected its position!");
  character.setPosition(inside);
  game.scene().forceCagePosition();
  forceStopTouch(character, {.callTouchEnd = true});
  character.stopBody();
  return level.XYToCell(inside);
}

// On entering a level, the old cell is compared as it would lie in the new level's grid.
CellChange describeChange(const CommonLevel& level, Cell from, const Cell& to) {
  const bool changedLevel = from.levelNum != to.levelNum;
  if (changedLevel) {
    const LevelTable& entered = level.table(to.levelNum);
    (entered.side == Side::bottom ? from.column : from.row) -= entered.offset;
  }
  return {.changedLevel = changedLevel, .changedRow = from.row != to.row, .changedCol = from.column != to.column};
}

bool mayEnter(const CommonLevel& level, const Block& block, int levelNum) {
  if (levelNum == block.levelNum()) return true;
  if (block.canChangeLevel) return level.getMatrixFromLevel(levelNum) != nullptr;
  return block.isCharacter() && levelNum == level.activeLevelNum + 1;
}

}  // namespace

bool ActiveLevel::checkFrame() {
  // The blocks have been reset but still lie where they were: following them now would undo some of that.
  if (level_.gameStatus == GameStatus::waitForReset) return true;

  if (frameCount_ % kDragonCheckPeriod == 0) revealApproachingDragon(game_);
  castSunBeam();
  for (const CellMatrix* matrix : {&level_.prevLevelMatrix, &level_.levelMatrix, &level_.nextLevelMatrix}) {
    if (matrix->levelNum == 0) continue;
    const LevelGroup& levelGr = game_.levelGr(matrix->levelNum);
    if (levelGr.rackBox) game_.gearTrains().enterFrame(levelGr.levelNum);
    if (levelGr.dragon) levelGr.dragon->func_enterFrameFunctions();
    if (!walkMatrix(*matrix)) return false;
  }
  rules_.checkRules(frameCount_);
  if (++frameCount_ > kMaxFrameCount) frameCount_ = 0;
  return true;
}

void ActiveLevel::castSunBeam() {
  ghostBeamInfo_.reset();
  Group* beamsGr = game_.levelGr(level_.activeLevelNum).beamsGr.get();
  if (!beamsGr) return;
  const BeamResult beam = rayCaster_.update(*level_.activeTable().sun, *beamsGr);
  if (beam.lastMirrorX)
    ghostBeamInfo_ = {beamsGr->alpha() > kBeamShinesAbove ? beam.numRaysTouching : 0, *beam.lastMirrorX};
}

// By index, and reading the matrix afresh each time: a visit may change any list, and a level step shifts them all.
bool ActiveLevel::walkMatrix(const CellMatrix& matrix) {
  const bool isActiveLevel = &matrix == &level_.levelMatrix;
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int column = 1; column <= kMaxColumns; ++column) {
      for (std::size_t i = 0; i < matrix.at(row, column).size(); ++i) {
        Block& block = *matrix.at(row, column)[i];
        if (block.isDynamic && !block.escapedForever && !visitBlock(block, isActiveLevel)) return false;
      }
    }
  }
  return true;
}

bool ActiveLevel::visitBlock(Block& block, bool inActiveLevel) {
  const bool isCharacter = block.isCharacter();
  // A lift can outrun the camera. Left behind in a level that it has passed, it would be destroyed in mid-ride.
  const bool alwaysFollowed = (inActiveLevel && !isCharacter) || block.canChangeLevel;
  const bool visible = alwaysFollowed || level_.isOnScreen(level_.screenBounds(block));
  if (isCharacter && !visible) block.body()->setLinearVelocity({block.velocity().x, kMaxYVelocityOut});
  if (MovableBlock* movable = block.asMovable(); movable && !visible && block.isInVisibleArea)
    movable->stopAllSlideSounds();
  block.isInVisibleArea = visible;
  if (!visible && !isCharacter) return true;

  if (block.isTracked() && !checkMovable(block)) return false;
  if (!block.escapedForever) block.runFrame();
  return true;
}

bool ActiveLevel::checkMovable(Block& block) {
  const std::optional<Cell> cell = block.isCharacter() ? findCharacterCell(game_) : level_.XYToCell(block.position());
  if (!cell) {
    return loseBlock(block, " cell does not exist: Reseting!",
                     " cell does not exist and object is not in active level.");
  }
  if (block.isCharacter()) borders_.checkWallProgress();

  if (cell->row != block.cell.row || cell->column != block.cell.column) {
    if (!mayEnter(level_, block, cell->levelNum)) {
      return loseBlock(block, "entered a wrong level: Reseting!",
                       "entered a wrong level and object is not in active level.");
    }
    changeCell(block, *cell);
  }
  if (MovableBlock* movable = block.asMovable()) {
    if (block.levelNum() != level_.numLevels()) movable->checkHole();
    movable->trackMotion();
  }
  return true;
}

// A runner level's reset brings back nothing but the character, so any other block lost there is given up.
bool ActiveLevel::loseBlock(Block& block, const char* whyReset, const char* whyEscaped) {
  const bool needsReset = block.isCharacter() || (block.levelNum() == level_.activeLevelNum &&
                                                  !level_.currLevelIsRunner() && !block.canChangeLevel);
  game_.runtime().log().debug("ERROR in checkMovable:, {}, {}", toString(block.myName),
                              needsReset ? whyReset : whyEscaped);
  if (!needsReset) block.blockEscapedForever();
  return !needsReset;
}

void ActiveLevel::changeCell(Block& block, const Cell& cell) {
  const CellChange change = describeChange(level_, block.cell, cell);
  level_.removeBlockFromMatrixCell(block);
  block.prev2Cell = block.prevCell;
  block.prevCell = block.cell;
  block.cell = cell;
  if (block.isCharacter() && change.changedLevel) {
    stepActiveLevel();
  } else {
    level_.addBlockToMatrixCell(block);
  }

  block.func_cellChanged(change);
  if (MovableBlock* movable = block.asMovable()) movable->cellChanged();
  if (block.isCharacter()) checkObviousTrap(game_);
}

}  // namespace wz
