/*
 * Lets a body part be dragged as a copy, either from a tile onto the character or from the
 * character away from it. A press records a Drag, the first movement makes the copy, and the end
 * of the touch or a forced end goes through endDragClone, which removes the copy and reports a
 * drop through onDropped. Whether source.tile is set tells the two kinds apart throughout. Several
 * drags may run at once, each tied to one finger by its entry in drags_.
 */
#include "navigation/navCharacters/cloneLayer.h"

#include <algorithm>

#include "bodyParts/placement.h"
#include "foundation/common/transitions.h"
#include "navigation/navCharacters/partRows.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// From the character's centre.
constexpr float kDropReach = 250;
constexpr float kDropReachAbove = 180;  // less, or the lowest row of tiles would count

void springToNormalScale(DisplayObject& obj, Ms dur) {
  scaleObj({.obj = obj, .sc = 1, .dur = dur, .ease = Ease::outElastic});
}

void setAlphaNow(const Ref<DisplayObject>& obj, float alpha) {
  if (!obj) return;
  // A fade still running would overwrite the new value.
  cancelTrans(obj, alphaTransIndex);
  obj->setAlpha(alpha);
}

// Arranges the copy's pictures as they are worn, around the piece that was touched.
void arrangeAsWorn(PartGroup& cloneObj, const DisplayObject& piece) {
  // A mouth is a group, and its pictures are placed within it already.
  const Vec2 origin = piece.asGroup() ? Vec2{} : piece.position();
  // A touched sprite comes to lie at the copy's origin and its partner keeps its distance: worn at
  // (30, -120), it goes to (0, 0), and a partner at (30, -100) goes to (0, 20).
  for (PartSprite* sprite : cloneObj.sprites) {
    const PartTransform worn = transformFor(sprite->entry.placement(sprite->subType), PartPurpose::menuCharacter);
    sprite->setPosition(Vec2{worn.x, worn.y} - origin);
    sprite->setScale(worn.xScale, worn.yScale);
  }
}

void removeClone(PartGroup& cloneObj) {
  constexpr Ms kVanishTime = 180ms;
  scaleObj({.obj = cloneObj, .sc = 0.1f, .dur = kVanishTime, .ease = Ease::outQuad});
  // The drag's entry is already gone while this runs; the copy is removed when its fade ends.
  gradualAlpha({.obj = cloneObj, .v1 = 0, .dur = kVanishTime, .ease = Ease::outQuad, .func = [&cloneObj] {
                  cloneObj.remove();
                }});
}

}  // namespace

void CloneLayer::makeDraggable(PartGroup& tile) {
  addTouchFunctionForClone({.originalObj = tile, .type = tile.type, .id = tile.id, .tile = &tile});
}

void CloneLayer::makeDraggable(const MenuCharacter& character) {
  const auto addPiece = [this](const Ref<PartSprite>& piece, const Ref<PartSprite>& brother = {}) {
    if (piece) addTouchFunctionForClone({piece, brother, piece->type, std::string(piece->entry.id)});
  };
  CharParts& parts = character.getBP();
  // Each of the two hair pieces names the other as its brother, so both vanish and return
  // together, whichever is touched.
  addPiece(parts.hairBack, parts.hairOval);
  addPiece(parts.hairOval, parts.hairBack);
  addPiece(parts.hatOval);
  addPiece(parts.propsGlasses);
  addPiece(parts.propsNose);
  if (parts.mouth.fromProps()) {
    addTouchFunctionForClone(
        {.originalObj = parts.mouth, .type = PartType::props, .id = std::string(parts.mouth.entry().id)});
  }
}

void CloneLayer::addTouchFunctionForClone(const Source& source) {
  source.originalObj->onTouch([this, source](const TouchEvent& event) {
    touch(source, event);
    return true;
  });
}

void CloneLayer::touch(const Source& source, const TouchEvent& event) {
  const auto drag = std::ranges::find(drags_, source.originalObj, [](const Drag& d) { return d.source.originalObj; });
  if (event.phase == TouchPhase::began) {
    def_.onTouchBegan();
    // A second finger on a piece that is already being dragged starts nothing.
    if (drag == drags_.end()) beginDrag(source, event.id);
    return;
  }
  if (drag == drags_.end() || drag->finger != event.id) return;
  if (event.isOver()) return endDragClone(drag, false);
  // A press without movement does not get here, so a plain tap makes no copy.
  drag->cloneObj ? moveClone(*drag, event.position) : createClone(*drag, event.position);
}

void CloneLayer::beginDrag(const Source& source, int finger) {
  PartGroup* tile = source.tile;
  if (!def_.allowsDrag() || (tile && PartRows::isSelected(*tile))) return;
  runtime().input().setFocus(*source.originalObj, finger);
  drags_.push_back({source, finger});
  if (!tile) return;
  scaleObj({.obj = tile, .sc = 1.2f, .dur = 100ms, .ease = Ease::inQuad, .func = [tile] {
              springToNormalScale(*tile, 900ms);
            }});
}

void CloneLayer::createClone(Drag& drag, Vec2 touch) {
  const Source& source = drag.source;
  PartGroup& cloneObj = createBodyPart(*this, source.type, source.id, PartPurpose::cloneObject);
  cloneObj.setPosition(contentToLocal(source.originalObj->localToContent()));
  if (source.tile) {
    setAlphaNow(source.tile, PartRows::kFaintAlpha);
    // The tile may still be in its pulse from beginDrag, so the copy starts at the tile's present
    // size.
    cloneObj.setScale(source.tile->xScale());
    springToNormalScale(cloneObj, 1000ms);
  } else {
    setAlphaNow(source.originalObj, 0);
    setAlphaNow(source.brotherObj, 0);
    arrangeAsWorn(cloneObj, *source.originalObj);
    cloneObj.setScale(def_.selectedCharScale);
  }
  drag.cloneObj = &cloneObj;
  // Keeps the grabbed point under the finger: a copy at (300, 500) touched at (310, 520) gets the
  // offset (-10, -20).
  drag.grabOffset = cloneObj.position() - touch;
}

// Over the character a tile's copy takes the size that it will have when worn.
void CloneLayer::moveClone(const Drag& drag, Vec2 touch) const {
  PartGroup& cloneObj = *drag.cloneObj;
  cloneObj.setPosition(touch + drag.grabOffset);
  if (!drag.source.tile) return;
  // Stops the spring from createClone, which would fight with the size set below.
  cancelTrans(cloneObj, scTransIndex);
  // With a character scale of 1.25 and a tile picture scaled by 0.5 this is 2.5, since 2.5 * 0.5 =
  // 1.25.
  const float onCharSc = def_.selectedCharScale / drag.source.tile->sprites.front()->yScale();
  cloneObj.setScale(cloneOverTarget(drag) ? onCharSc : 1);
}

bool CloneLayer::cloneOverTarget(const Drag& drag) const {
  const Vec2 offset = drag.cloneObj->localToContent() - def_.getPlayChar().localToContent();
  if (drag.source.tile) return -offset.y < kDropReachAbove && std::abs(offset.x) < kDropReach;
  // For a worn piece the target is anywhere off the character: 260 to one side takes it off, 200
  // leaves it on.
  return std::abs(offset.x) > kDropReach || std::abs(offset.y) > kDropReach;
}

void CloneLayer::endDragClone(Drags::iterator place, bool forced) {
  // Copied because erase destroys the entry, which has to be off the list before onDropped runs.
  const Drag drag = *place;
  const Source& source = drag.source;
  drags_.erase(place);
  runtime().input().releaseFocus(*source.originalObj);
  if (!drag.cloneObj) return;

  const bool dropped = !forced && cloneOverTarget(drag);
  removeClone(*drag.cloneObj);
  // Also for a piece that is about to come off: the mouth's group stays, and shows the next mouth.
  if (!dropped || !source.tile) {
    setAlphaNow(source.originalObj, 1);
    setAlphaNow(source.brotherObj, 1);
  }
  if (source.tile) springToNormalScale(*source.tile, 1000ms);
  if (dropped) def_.onDropped(source.type, source.id);
}

bool CloneLayer::hasClone(const DisplayObject& original) const {
  // A piece that is only pressed has an entry but no copy yet, and does not count.
  return std::ranges::any_of(drags_,
                             [&](const Drag& drag) { return drag.cloneObj && drag.source.originalObj == &original; });
}

void CloneLayer::endAllCloneDrags() {
  while (!drags_.empty()) endDragClone(drags_.begin(), true);
}

void CloneLayer::endDragsOfWorn(PartType type) {
  for (auto next = drags_.begin(); next != drags_.end();) {
    // Steps on first, since endDragClone erases the entry it is given.
    const auto drag = next++;
    if (!drag->source.tile && drag->source.type == type) endDragClone(drag, true);
  }
}

}  // namespace wz
