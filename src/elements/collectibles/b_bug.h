#pragma once

#include "level_engine/block.h"
#include "runtime/core/handle.h"

namespace wz {

// A spider or a bat. It has no part in the puzzle: a touch collects it, and it flees from the screen.
class Bug : public Block {
 protected:
  Bug(Spawn spawn, const CreateBlockArgs& args, const std::string& moveSoundFile);

  // Each is given where it looks straight ahead.
  void createEyes(Group& head, Vec2 left, Vec2 right);
  // Now, and again every so often.
  void lookAround();
  void lookInward();

  virtual void flee() = 0;

 private:
  void bugCollect();
  void report(int won) const;
  void tellCharacter();
  void look(Vec2 left, Vec2 right);

  CollectibleKind kind_;
  Ref<DisplayObject> irisL_, irisR_;
  Vec2 neutralL_, neutralR_;
  Handle nextLook_;
};

// The entry's `kind` says which.
Block& createBug(Group& parent, const CreateBlockArgs& args);

}  // namespace wz
