#pragma once

#include <vector>

#include "runtime/display/group.h"

namespace wz {

class Block;
class DragonBlock;
class LevelObject;

// The display group of one level. Its children stand at chapter coordinates. An empty or destroyed level keeps its
// group, with nothing in it.
class LevelGroup : public Group {
 public:
  LevelGroup(Spawn spawn, int number) : Group(spawn), levelNum(number) {}

  const int levelNum;

  // A puzzle reset empties these. The medium and front ones exist on puzzle levels only, in the chapter's layers.
  Ref<Group> backEffects;
  Ref<Group> mediumEffects;
  Ref<Group> frontEffects;

  Ref<Group> bordersGr;      // puzzle levels, and the chain's first and last
  Ref<LevelObject> rackBox;  // levels with racks: the static body on which their pistons hang
  Ref<Group> dummyGr;        // the blocks of the dummy columns
  Ref<Group> beamsGr;        // puzzle levels with a sun; clear until the scene fades it in
  Ref<DragonBlock> dragon;   // lives in one of the dragon layers

  bool hasGearTrains = false;                      // it has axles or racks
  bool checkDragonVisibilityOnEnterFrame = false;  // its dragon is to show as it scrolls into view

  // A level is hidden until play draws near. Meanwhile its masonry has no bodies and its motors stand still: the
  // physics spends time on every body in every tick, and a chapter has thousands.
  void hide();
  void show();

  // The blocks that a cell matrix lists, back to front: those of the grid's own columns, without bugs and
  // pass-through ornaments.
  std::vector<Block*> getLevelObjects(bool includeBugs = false) const;
  std::vector<Block*> getDummyBlocks() const;

  // Stacks the blocks in drawing order. Blocks of one class keep their order, and whatever else an element has put
  // into the group ends up behind them all.
  void sortLevelGr();

 private:
  void pauseBodiesIn(const Group& group);

  std::vector<Ref<DisplayObject>> paused_;
};

enum class LiftScroll { none, normal, adjust };

// Everything of a chapter that scrolls with the camera, whose position it is. It is never scaled.
class ChapterGroup : public Group {
 public:
  using Group::Group;

  // Its layers, back to front.
  Group& preloadsGr = addHidden();  // keeps textures loaded
  Group& levelGroups = add<Group>();
  Group& actors = add<Group>();       // the level character, the camera's bodies and the movable wall
  Group& charEffects = add<Group>();  // the scene keeps it on the character
  Group& allMediumEffects = add<Group>();
  Group& frontGridObjects = add<Group>();
  Group& allFrontEffects = add<Group>();
  Group& frontDragons = add<Group>();

  // The level must exist.
  LevelGroup& levelGr(int levelNum) const { return static_cast<LevelGroup&>(levelGroups.child(levelNum - 1)); }

  float targetX = 0;  // where the camera is heading
  float targetY = 0;
  LiftScroll moveForLiftState = LiftScroll::none;
  bool progressAllowsGifts = false;
  bool dragonAllowed = false;

 private:
  Group& addHidden();
};

}  // namespace wz
