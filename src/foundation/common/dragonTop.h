#pragma once

#include <vector>

#include "foundation/sprites.h"
#include "runtime/display/group.h"

namespace wz {

// The dragon that watches from the menus: a body, and eyes that wander from one random sequence to the next.
class DragonTop : public Group {
 public:
  struct Def {
    SheetDescription sheetInfo;          // holds the frame "dragon_back" and the eyes
    std::vector<Sequence> eyeSequences;  // "seq1" to "seq5", which must end, and "straightAndStop"
    Callback startAnimCustomFunc;        // each time the eyes begin a sequence
  };

  DragonTop(Spawn spawn, Def def);

  // Not `body`, which is the physics body of any display object.
  DisplayObject& figure() const { return figure_; }
  Sprite& eyes() const { return eyes_; }

  void lookStraightAndStop() { eyes_.setSequence("straightAndStop"); }

 private:
  DisplayObject& figure_;
  Sprite& eyes_;
};

}  // namespace wz
