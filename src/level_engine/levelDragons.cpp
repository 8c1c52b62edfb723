/*
 * Shows dragons ahead of play, in two stages joined by the flag
 * `checkDragonVisibilityOnEnterFrame` in each level group. A level step shows what it can at once
 * and raises the flag for a dragon three levels ahead that is still off screen.
 * `revealApproachingDragon` then watches that one level and lowers the flag when it shows the
 * dragon.
 */
#include "level_engine/levelDragons.h"

#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"

namespace wz {
namespace {

constexpr int kFarthestAhead = 3;  // levels

bool isOnScreen(GameContext& game, const DragonBlock& dragon) {
  return game.commonLevel().isOnScreen(dragon.contentBounds());
}

void updateDragonAhead(GameContext& game, int levelsAhead, bool firstTime) {
  const CommonLevel& level = game.commonLevel();
  const int levelNum = level.activeLevelNum + levelsAhead;
  if (!level.hasLevel(levelNum)) return;
  LevelGroup& levelGr = game.levelGr(levelNum);
  // Lowered first, so a level that was three ahead at the last step and is now two ahead leaves
  // the watch.
  levelGr.checkDragonVisibilityOnEnterFrame = false;
  if (!levelGr.dragon || !game.chapterGr().dragonAllowed) return;

  const bool inChamber = levelNum == level.numLevels();
  if (inChamber && levelsAhead > 1) return;
  const bool onScreen = isOnScreen(game, *levelGr.dragon);
  if (levelsAhead == kFarthestAhead && !onScreen) {
    // With level 4 active, this is level 7. One or two levels ahead, an off-screen dragon is shown
    // directly instead.
    levelGr.checkDragonVisibilityOnEnterFrame = true;
  } else if (inChamber || firstTime || levelsAhead == kFarthestAhead || !onScreen) {
    levelGr.dragon->setVisible(true);
  }
}

}  // namespace

void updateDragonVisibility(GameContext& game, bool firstTime) {
  for (int levelsAhead = 0; levelsAhead <= kFarthestAhead; ++levelsAhead)
    updateDragonAhead(game, levelsAhead, firstTime);
}

void revealApproachingDragon(GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  const int levelNum = level.activeLevelNum + kFarthestAhead;
  if (levelNum >= level.numLevels()) return;
  LevelGroup& levelGr = game.levelGr(levelNum);
  if (!levelGr.checkDragonVisibilityOnEnterFrame) return;

  const ChapterGroup& chapterGr = game.chapterGr();
  const bool cameraMoves =
      level.currLevelIsRunner() || chapterGr.position() != Vec2{chapterGr.targetX, chapterGr.targetY};
  if (!cameraMoves || !isOnScreen(game, *levelGr.dragon)) return;
  levelGr.checkDragonVisibilityOnEnterFrame = false;
  levelGr.dragon->setVisible(true);
}

}  // namespace wz
