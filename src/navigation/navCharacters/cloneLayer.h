#pragma once

#include <functional>
#include <list>
#include <optional>

#include "characters/bodyPart.h"
#include "characters/menuCharacter.h"

namespace wz {

// Dressing by drag. A copy of a tile follows the finger and is put on when it is dropped on the character; a copy of a
// worn piece is taken off when it is dropped away from it. Every finger can drag a copy of its own.
class CloneLayer : public Group {
 public:
  struct Def {
    float selectedCharScale = 1;
    std::function<const MenuCharacter&()> getPlayChar;
    std::function<bool()> allowsDrag;
    Callback onTouchBegan;
    std::function<void(PartType type, const std::string& id)> onDropped;  // to be put on, or taken off
  };

  CloneLayer(Spawn spawn, Def def) : Group(spawn), def_(std::move(def)) {}

  void makeDraggable(PartGroup& tile);
  // All that the character wears now, but for its body.
  void makeDraggable(const MenuCharacter& character);

  bool hasClone(const DisplayObject& original) const;
  // Each sends the copies back where they came from, changing nothing.
  void endAllCloneDrags();
  void endDragsOfWorn(PartType type);

 private:
  // What a copy is made of.
  struct Source {
    Ref<DisplayObject> originalObj;
    Ref<DisplayObject> brotherObj;  // the other half of a worn hair
    PartType type;
    std::string id;
    PartGroup* tile = nullptr;  // null for a worn piece
  };
  struct Drag {
    Source source;
    int finger;
    PartGroup* cloneObj = nullptr;  // from the finger's first move
    Vec2 grabOffset = {};
  };
  using Drags = std::list<Drag>;

  void addTouchFunctionForClone(const Source& source);
  void touch(const Source& source, const TouchEvent& event);
  void beginDrag(const Source& source, int finger);
  void createClone(Drag& drag, Vec2 touch);
  void moveClone(const Drag& drag, Vec2 touch) const;
  bool cloneOverTarget(const Drag& drag) const;
  void endDragClone(Drags::iterator place, bool forced);

  Def def_;
  Drags drags_;
};

}  // namespace wz
