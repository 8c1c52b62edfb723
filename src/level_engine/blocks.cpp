/*
 * Builds all levels of a chapter before play starts. Each level gets a group with its fixed parts
 * and then the blocks of its table; sweets and bugs from the profile and the dragons follow, since
 * they need those groups to exist. Sorting comes last, when everything is in place.
 */
#include "level_engine/blocks.h"

#include <algorithm>

#include "foundation/common/phBody.h"
#include "level_engine/blockRoles.h"
#include "level_engine/elementModule.h"
#include "level_engine/gameContext.h"
#include "levels/chapterTable.h"
#include "profiles/profile.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kRackBoxRow = 4;
constexpr int kRackBoxColumn = 3;
constexpr float kRackBoxReach = 50;  // content units from its centre

bool isBuilt(const CommonLevel& level, int levelNum) {
  return level.hasLevel(levelNum) && !level.table(levelNum).isEmpty;
}

void createBlock(GameContext& game, const CellInfo& entry, const Cell& cell) {
  const std::span<const ElementModule> modules = game.elements().modules;
  const auto module = std::ranges::find(modules, entry.bl, &ElementModule::kind);
  // An element kind without a module is logged and left out, and the rest of the level is still
  // built.
  if (module == modules.end()) return game.runtime().log().debug("ERROR: No file with name {}", toString(entry.bl));

  LevelGroup& levelGr = game.levelGr(cell.levelNum);
  // Cells beyond the normal columns go to the scenery group, if the level has one.
  Group& parent = cell.column > kMaxColumns && levelGr.dummyGr ? *levelGr.dummyGr : levelGr;
  module->createBlock(parent, {game, entry, cell}).placeAtStart();
  // One nail is enough for the level window to start the gear trains when the level wakes and to
  // take them down when it is destroyed.
  if (entry.bl == ElementKind::nail) levelGr.hasGearTrains = true;
}

LevelObject& addRackBox(LevelGroup& levelGr, const CommonLevel& level) {
  auto& box = levelGr.add<LevelObject>(BlockName::rackBox, ForSun::transparent);
  box.setPosition(level.cellToXY({kRackBoxRow, kRackBoxColumn, levelGr.levelNum}));
  constexpr float r = kRackBoxReach;
  // A square sensor 100 units wide: it reports contacts but stops nothing.
  addPhBody({.obj = box, .bodyShape = Outline{{-r, -r}, {r, -r}, {r, r}, {-r, r}}, .isStatic = true, .isSensor = true});
  return box;
}

void addFixedParts(GameContext& game, LevelGroup& levelGr, const LevelTable& table) {
  const CommonLevel& level = game.commonLevel();
  levelGr.backEffects = levelGr.add<Group>();
  // Runner levels keep these two references empty, which is why `destroyLevel` tests them.
  if (!table.isRunner) {
    levelGr.frontEffects = game.chapterGr().allFrontEffects.add<Group>();
    levelGr.mediumEffects = game.chapterGr().allMediumEffects.add<Group>();
  }
  // Of the runner levels only the first and the last get borders: in a chapter of 20, levels 1 and
  // 20, but not 7.
  if (!table.isRunner || levelGr.levelNum == 1 || levelGr.levelNum == level.numLevels()) {
    levelGr.bordersGr = levelGr.add<Group>();
  }
  if (table.hasRacks) {
    levelGr.rackBox = addRackBox(levelGr, level);
    levelGr.hasGearTrains = true;
  }
  if (table.dummyColumns > 0) levelGr.dummyGr = levelGr.add<Group>();
  if (table.sun && !table.isRunner) {
    levelGr.beamsGr = levelGr.add<Group>();
    levelGr.beamsGr->setAlpha(0);
  }
}

void buildLevel(GameContext& game, LevelGroup& levelGr, const LevelTable& table) {
  // Must precede the blocks, because `createBlock` looks for the scenery group.
  addFixedParts(game, levelGr, table);
  for (int row = 1; row <= table.numRows; ++row) {
    // Rows and columns count from 1. With 12 columns and 3 dummy ones, the scenery fills columns
    // 13 to 15.
    for (int column = 1; column <= table.numColumns + table.dummyColumns; ++column) {
      for (const CellInfo& entry : table.at(row, column)) createBlock(game, entry, {row, column, levelGr.levelNum});
    }
  }
}

void loadSweetsAndBugs(GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  for (const CollectibleKind kind : kCollectibleKinds) {
    const ElementKind element = kind == CollectibleKind::sweets ? ElementKind::sweet : ElementKind::bug;
    for (const SweetBugEntry& item : game.profile().sweetsBugs(kind, level.activeChapterNum)) {
      // Only items still lying in a level that has been built become blocks.
      if (item.state != SweetBugEntry::State::placed || !isBuilt(level, item.cell.levelNum)) continue;
      createBlock(game, {.bl = element, .side = item.side, .kind = kind, .sweetType = item.sweetType}, item.cell);
    }
  }
}

void loadDragon(GameContext& game, const DragonData& dragonData) {
  const auto createDragon = game.elements().createDragon;
  const CellInfo entry{.bl = ElementKind::dragon};
  if (!createDragon) return game.runtime().log().debug("ERROR: No file with name {}", toString(entry.bl));

  // Either layer lies outside the level's group, so hiding or clearing that group does not touch
  // the dragon; the level keeps a reference instead.
  Group& layer = dragonData.depth == DragonDepth::front ? game.chapterGr().frontDragons : game.backDragons();
  DragonBlock& dragon = createDragon(layer, {game, entry, dragonData.cell}, dragonData);
  dragon.setVisible(false);
  game.levelGr(dragon.levelNum()).dragon = dragon;
  dragon.placeAtStart();
}

}  // namespace

void buildLevels(GameContext& game, std::span<const DragonData> dragons) {
  const CommonLevel& level = game.commonLevel();
  for (int levelNum = 1; levelNum <= level.numLevels(); ++levelNum) {
    // An empty level gets a group too, so that the groups keep step with the level numbers.
    auto& levelGr = game.chapterGr().levelGroups.add<LevelGroup>(levelNum);
    if (isBuilt(level, levelNum)) buildLevel(game, levelGr, level.table(levelNum));
    // With level 1 active, levels 1 and 2 stay visible; `beginStep` shows more of them later.
    if (levelNum < level.activeLevelNum || levelNum > level.activeLevelNum + 1) levelGr.hide();
  }
  loadSweetsAndBugs(game);
  for (const DragonData& dragonData : dragons) {
    if (isBuilt(level, dragonData.cell.levelNum)) loadDragon(game, dragonData);
  }
  for (int levelNum = 1; levelNum <= level.numLevels(); ++levelNum) game.levelGr(levelNum).sortLevelGr();
}

}  // namespace wz
