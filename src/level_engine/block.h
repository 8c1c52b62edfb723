#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level_engine/levelObject.h"
#include "levels/cellInfo.h"
#include "runtime/physics/collision.h"

namespace wz {

class CastleSheets;
class CommonLevel;
class GameContext;
class LevelGroup;
class MovableBlock;

inline constexpr float kDefaultFriction = 0.3f;

// What an element is built from. The entry is good only while the constructor runs.
struct CreateBlockArgs {
  GameContext& game;
  const CellInfo& cellInfo;
  Cell cell;

  // The element's folder of pictures ("blocks/chest/"), and of sounds.
  std::string dir() const;
  std::string soundsDir() const { return dir() + "mySounds/"; }
};

enum class BlockType {
  other,
  stillBlock,  // never moves or gives way: earth, solid ornaments, the lever
  ornamentPassThrough,
};

struct CellChange {
  bool changedLevel = false;
  bool changedRow = false;
  bool changedCol = false;
};

// One element in one cell of a level. An element's constructor builds its pictures about the origin, gives it a body,
// loads its sounds and sets the fields of the first section; the factory then puts it on its cell. The level engine
// does the rest through the hooks.
class Block : public LevelObject {
 public:
  Block(Spawn spawn, const CreateBlockArgs& args);
  // For a block that no cell entry describes.
  Block(Spawn spawn, GameContext& game, BlockName name, const Cell& startCell);

  GameContext& game() const { return game_; }
  CommonLevel& commonLevel() const;
  const CastleSheets& sheets() const;

  // ---- Set by the element

  BlockType myType = BlockType::other;
  bool isDynamic = false;        // the frame pass visits it and a puzzle reset resets it
  bool isMovableAuto = false;    // it moves by itself, and is followed from cell to cell
  bool canChangeLevel = false;   // and even from level to level
  bool hearsCollisions = false;  // from the time its level enters the matrices, except while it is `inactive`
  bool isTaken = false;          // an axle that has a gear, or that gear
  Vec2 offsetInCell;             // of its origin from the cell's centre
  bool backOfSun = false;
  int sortDepth = 4;              // pass-through ornaments
  float defAlpha = 1;             // restored after a puzzle reset
  bool defVisible = true;         // likewise
  std::optional<float> coreSize;  // a square about its position stands for it in distances...
  Ref<DisplayObject> coreShape;   // ...or else this part of it, or else all of it
  int resetFrameCount = 300;
  Ref<LevelGroup> originalParent;  // set while it is drawn in another layer; a puzzle reset brings it back

  // ---- Kept by the level engine

  Cell cell;
  Cell initCell;
  std::optional<Cell> prevCell, prev2Cell;
  Vec2 positionAtStart;
  bool inactive = false;        // out of play until the next puzzle reset: it gets no frame hook
  bool escapedForever = false;  // lost from its level; only a reset of that level brings it back
  bool isInVisibleArea = false;
  int frameCount = 0;                // visits of the frame pass, from 1 to `resetFrameCount` and round again
  std::optional<Vec2> prevPosition;  // at the end of the last visit
  Vec2 lastMove;                     // between the last two visits; both are updated after the frame hook

  int levelNum() const { return cell.levelNum; }
  bool isCharacter() const { return myName == BlockName::character; }
  // Null unless the player can drag it.
  virtual MovableBlock* asMovable() { return nullptr; }
  virtual bool isMovable() const { return false; }
  bool isTracked() const { return isMovableAuto || isMovable(); }
  // A finger holds it.
  bool isFocus() const;
  // Its level is not yet two behind the active one, so it may still make a noise.
  bool isWithinEarshot() const;
  std::optional<Cell> collisionCell() const override { return cell; }

  // Without a body these answer no speed and full gravity, and do nothing.
  Vec2 velocity() const;
  float gravityScale() const;
  void stopBody();

  // Back from another layer into `originalParent`, keeping its place on the screen.
  void insertBlockInOriginalParent(bool skipSort = false);

  // ---- Hooks, in the order of a block's life

  // Parts to be drawn in front of the grid. They are moved there once, and go when the block goes.
  virtual std::vector<DisplayObject*> getFrontObjects() { return {}; }
  // It stands on its cell. No matrix lists it yet, and there is no character.
  virtual void initAfterPlace() {}
  // Its level has become the next one (or the game starts in it), and its sounds can play. Planks get this again after
  // a puzzle reset.
  virtual void initBlockInMatrix() {}
  // Its level has become the active one.
  virtual void goneOnCurrentMatrix() {}
  virtual void func_cellChanged(const CellChange& /*change*/) {}
  // Every tick for a dynamic block of the active level, and for one of its neighbours that is on the screen.
  virtual void func_enterFrameFunctions() {}
  virtual void collision(const CollisionEvent& /*event*/) {}
  // A puzzle reset. It is in play and listening again, silent, with its body active and still; a block that moves is
  // put back on its start cell a tick later.
  virtual void reset() {}
  // It has just been put back there: the time to fetch whatever is jointed to it.
  virtual void backOnStartCell() {}
  // Its level, far behind, is about to be removed. Not called at the end of a game.
  virtual void destroy() {}

  // ---- What only some kinds answer; blockRoles.h has more

  // Gates and the drawbridge.
  virtual void open() {}
  // The character has touched a key, a sweet or a gift.
  virtual void take() {}
  virtual bool isClosedHatch() const { return false; }

  // ---- The level engine's steps, which call the hooks

  virtual void placeAtStart();
  // Touches, when it has a handler, and collisions.
  void addListeners();
  virtual void enterMatrix();
  void runFrame();
  void resetToStart();
  void blockEscapedForever();

 protected:
  virtual void resetMotion() {}
  virtual void onFrameCountWrapped() {}

 private:
  void onRemove() final;

  GameContext& game_;
  std::vector<Ref<DisplayObject>> frontObjects_;
};

}  // namespace wz
