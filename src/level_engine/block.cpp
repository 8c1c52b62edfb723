/*
 * The steps common to all blocks, from placement through frame visits and resets to removal. Each
 * does the shared bookkeeping and calls the hooks that an element overrides.
 */
#include "level_engine/block.h"

#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/drag.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "runtime/physics/body.h"

namespace wz {

std::string CreateBlockArgs::dir() const { return blocksDir + toString(cellInfo.bl) + "/"; }

Block::Block(Spawn spawn, const CreateBlockArgs& args)
    : Block(spawn, args.game, nameOfKind(args.cellInfo.bl), args.cell) {}

Block::Block(Spawn spawn, GameContext& game, BlockName name, const Cell& startCell)
    : LevelObject(spawn, name), cell(startCell), initCell(startCell), game_(game) {}

CommonLevel& Block::commonLevel() const { return game_.commonLevel(); }

const CastleSheets& Block::sheets() const { return game_.sheets(); }

bool Block::isFocus() const {
  const DragState* drag = find<DragState>();
  return drag && drag->isFocus;
}

// With level 5 active, level 4 can still be heard and level 3 cannot.
bool Block::isWithinEarshot() const { return levelNum() >= commonLevel().activeLevelNum - 1; }

Vec2 Block::velocity() const { return body() ? body()->linearVelocity() : Vec2{}; }

float Block::gravityScale() const { return body() ? body()->gravityScale() : 1; }

void Block::stopBody() {
  if (!body()) return;
  body()->setLinearVelocity({});
  body()->setAngularVelocity(0);
}

void Block::insertBlockInOriginalParent(bool skipSort) {
  // The link is cleared as it is read, so a second call does nothing.
  LevelGroup* levelGr = std::exchange(originalParent, {}).get();
  if (!levelGr || parent() == levelGr) return;
  reorderGroup({.group = *levelGr, .objToInsert = *this});
  if (!skipSort) levelGr->sortLevelGr();
}

void Block::placeAtStart() {
  commonLevel().placeBlockByCell(*this);
  for (DisplayObject* part : getFrontObjects()) {
    reorderGroup({.group = game_.chapterGr().frontGridObjects, .objToInsert = *part});
    // The part is no longer a child of the block, so this reference is what lets `onRemove` take
    // it away.
    frontObjects_.emplace_back(part);
  }
  initAfterPlace();
}

void Block::addListeners() {
  setTouchEnabled(true);
  if (hearsCollisions) setCollisionListener(*this, [this](const CollisionEvent& event) { collision(event); });
}

void Block::enterMatrix() {
  completeSoundTable(*this);
  initBlockInMatrix();
}

void Block::runFrame() {
  // With a limit of 300, the 301st visit sets the count back to 1 and calls the wrap hook.
  if (++frameCount > resetFrameCount) {
    frameCount = 1;
    onFrameCountWrapped();
  }
  if (!inactive) func_enterFrameFunctions();
  // On the first visit there is no earlier position, and the move comes out as zero. An inactive
  // block is still measured.
  lastMove = position() - prevPosition.value_or(position());
  prevPosition = position();
}

void Block::resetToStart() {
  frameCount = 0;
  inactive = false;
  escapedForever = false;
  addListeners();
  resetMotion();
  stopBody();
  if (body()) body()->setActive(true);
  stopAllSounds(*this);
  forceStopTouch(*this);
  // The element's own hook comes last, so it finds the flags, body, sounds and touch already
  // settled.
  reset();
}

void Block::blockEscapedForever() {
  escapedForever = true;
  forceStopTouch(*this);
  if (body()) body()->setActive(false);
  // `resetToStart` makes the body active again but does not show the block.
  setVisible(false);
  stopAllSounds(*this);
}

void Block::onRemove() {
  // The matrix holds plain pointers to its blocks, so it must drop this one before the block is
  // gone.
  if (CellMatrix* matrix = commonLevel().getMatrixFromLevel(levelNum())) matrix->forget(*this);
  for (const Ref<DisplayObject>& part : frontObjects_) {
    if (part) part->remove();
  }
}

}  // namespace wz
